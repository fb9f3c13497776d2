/*
 * Builds the tabs once from the shop's categories and afterwards switches them on or off.
 * Initialize and Subscribe both try to build; Subscribe then calls UpdateTabs, which compares the
 * row stored on each tab with the shop's pivots. A click goes from the tab's button through this
 * bar to the menu, which creates the slots for the row's id.
 */
#include "Game/Shop/ShopTabsUIController.h"

#include "Game/Shop/ShopMenuUIController.h"
#include "engine/log/Debug.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using Patterns::Portable::UI::UISlot::ButtonUIModule;

ShopController* ShopTabsUIController::Controller() const {
    if (ShopController* injected = IControllerHandler<ShopController>::Controller()) return injected;
    return ShopController::Instance();
}

void ShopTabsUIController::Initialize() {
    UIController::Initialize();
    CreateTabs();
}

void ShopTabsUIController::Subscribe() {
    CreateTabs();
    UpdateTabs();
}

void ShopTabsUIController::CreateTabs() {
    ShopController* shop = Controller();
    SpawnerTab* tabs = spawner.Get();
    if (created_ || !shop || !tabs) return;
    // Set only once the shop and the spawner are both there: if Initialize comes too early, the
    // flag stays false and Subscribe tries again. Once set, it keeps later enables from spawning a
    // second set of tabs.
    created_ = true;
    if (root) tabs->_root = root;
    for (const auto& category : shop->ShopModel()->GetCategories()) {
        if (!category) continue;
        ShowTabView* tab = tabs->Spawn(tabTemplate.Get());
        if (!tab) continue;
        // FindTab compares this object name, so renaming the object makes the tab unfindable; of
        // two rows with the same Name it returns the first spawned.
        tab->Owner()->SetName(category->Name);
        // UpdateTabs reads the row's Id from here and skips a tab without a row.
        tab->_balance = category;
        if (auto* name = tab->_name.Get()) name->SetData("ShopTab.", category->Name);
        if (auto* icon = tab->_icon.Get())
            if (auto* collection = sprites.Get()) icon->SetSprite(collection->GetShared(category->Icon));
        if (auto* button = tab->_button.Get()) {
            const Engine::Ref<ShopTabsUIController> self(this);
            const int id = category->Id;
            // The callback holds a Ref and a copy of the id, not a raw pointer and the row. The
            // bar and its menu are looked up at click time, and if either is null the click does
            // nothing.
            button->SetCallback([self, id](Patterns::Portable::UI::UISlot::SimpleUISlot*, const std::any&) {
                auto* bar = self.Get();
                if (ShopMenuUIController* menu = bar ? bar->shopMenu.Get() : nullptr) menu->CreateSlots(id);
            });
        }
    }
}

void ShopTabsUIController::UpdateTabs() {
    ShopController* shop = Controller();
    SpawnerTab* tabs = spawner.Get();
    if (!shop || !tabs) return;
    const auto pivots = shop->ShopModel()->GetPivots();
    for (const auto& t : tabs->Spawned()) {
        ShowTabView* tab = t.Get();
        if (!tab || !tab->_balance) continue;
        // One match is enough: a tab with Id 3 is shown if at least one active pivot has Tab 3,
        // and hidden if such pivots are all inactive or there are none.
        bool listed = false;
        for (const auto& p : pivots)
            if (p && p->IsActive && p->Tab == tab->_balance->Id) listed = true;
        tab->Owner()->SetActive(listed);
    }
}

ShowTabView* ShopTabsUIController::FindTab(const std::string& name) const {
    if (SpawnerTab* tabs = spawner.Get())
        for (const auto& t : tabs->Spawned())
            if (t && t->Owner()->Name() == name) return t.Get();
    return nullptr;
}

ShowTabView* ShopTabsUIController::CreateTabTemplate(Engine::SceneObject& parent, const std::string& name) {
    Engine::SceneObject* object = Engine::CreateChild(parent, name);
    object->AddComponent<Engine::Image>();
    object->AddComponent<Engine::Button>();
    Engine::Image* icon = Engine::CreateChild(*object, "Icon")->AddComponent<Engine::Image>();
    Engine::SceneObject* label = Engine::CreateChild(*object, "Name");
    label->AddComponent<Engine::Text>();
    auto* localized = label->AddComponent<Systems::Localization::LocalizationText>();
    localized->Reset();
    auto* button = object->AddComponent<ButtonUIModule>();
    button->Reset();
    object->AddComponent<Patterns::Portable::UI::UISlot::ImageUIModule>()->image = icon;
    object->AddComponent<Patterns::Portable::UI::UISlot::TextUIModule>()->_text = label->GetComponent<Engine::Text>();
    auto* tab = object->AddComponent<ShowTabView>();
    tab->Reset();
    tab->_icon = icon;
    tab->_name = localized;
    tab->_button = button;
    // The template is a real child of the parent, so it is switched off to keep it from appearing
    // as an extra tab.
    object->SetActive(false);
    return tab;
}
