/*
 * Assembles the shop's screens in code and gives tests helpers to write design rows and to read
 * back what was drawn. The constructor prepares the lootbox data and its controller first, then
 * links the menu, the confirmation panel and the tabs to each other. A test changes the balance
 * database through Catalogue() or EmptyTab(), draws with the menu's CreateSlots(), and then walks
 * the spawned slots with RowSizes(), Slot() and Contents(). Changing the rows does not redraw
 * anything, so the draw must come after them.
 */
#pragma once
// The shop's screens over the shop scene: the list with its templates and confirmation panel (two
// views and the pack-open button), the tab bar, and the lootbox controller that knows the boxes.
// Catalogue() replaces the shop's design rows of one tab.
#include <string>
#include <vector>

#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "Architecture/EventManager/EventManager.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SlotSpawner.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Lootbox/LootboxController.h"
#include "Game/Shop/ShopConfirmationUIController.h"
#include "Game/Shop/ShopMenuUIController.h"
#include "Game/Shop/ShopTabsUIController.h"
#include "ShopScene.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Button.h"

namespace ShopTests {

using Patterns::Portable::UI::UISlot::SimpleUISlot;

class ShopScreensScene : public ShopScene {
protected:
    // A tab number of its own for the rows the tests add, apart from the sample tabs 1, 3 and 4
    // that other tests use.
    static constexpr int FixtureTab = 7;

    ShopScreensScene() {
        using Game::DataBase::DataBaseManager;
        // A box of eight results: two more rows for the sample's tool crate's six.
        auto* design = DataBaseManager::BalanceDataBase()->Connection();
        // The rows go in before the lootbox controller exists, so it meets the full box. Eight
        // results are more than a preview shows: five are drawn and the rest becomes "+3".
        design->Execute(
            "insert into \"ShopLootbox\" (\"ItemId\", \"Name\", \"ResultId\", \"ItemCount\", \"Weight\") values "
            "(21000002, 'BronzeToolCrate', 10000001, 1, 0.1), (21000002, 'BronzeToolCrate', 10000004, 1, 0.1), "
            "(21000002, 'BronzeToolCrate', 14000001, 1, 0.1), (21000002, 'BronzeToolCrate', 13000001, 1, 0.1), "
            "(21000002, 'BronzeToolCrate', 13000003, 1, 0.1), (21000002, 'BronzeToolCrate', 17000001, 1, 0.1)");
        {
            // `_controllers` can be set only after AddComponent has returned, so the creation of
            // both components and that assignment are kept inside one batch, which ends with this
            // block.
            Engine::Runtime::Batch batch(*runtime);
            auto* host = Engine::SceneObject::Create("Lootboxes");
            lootboxes = host->AddComponent<Game::LootboxController>();
            host->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
                Engine::Ref<Engine::Component>(lootboxes)};
        }
        Frame();
        auto* canvas = Engine::SceneObject::Create("ShopCanvas");
        auto* menuObject = Engine::CreateChild(*canvas, "ShopMenu");
        menu = menuObject->AddComponent<ShopMenuUIController>();
        // Reset() comes before the assignments below, so it cannot overwrite the spawner and
        // templates given there. The panel, its open button and the tabs follow the same order.
        menu->Reset();
        auto* rows = menuObject->AddComponent<Patterns::Portable::UI::UISlot::Modules::SlotSpawner>();
        rows->_root = &menuObject->GetTransform();
        menu->shopSpawner = rows;
        menu->_slotPrefab = ShopMenuUIController::CreateSlotTemplate(*menuObject, "Item");
        menu->GroupPrefab = ShopMenuUIController::CreateRowTemplate(*menuObject, "Row");
        menu->TextPrefab = ShopMenuUIController::CreateTextTemplate(*menuObject, "More");
        auto* panelObject = Engine::CreateChild(*menuObject, "Confirmation");
        panel = panelObject->AddComponent<ShopConfirmationUIController>();
        panel->Reset();
        // The order is part of the set-up: a pack is shown in the second view, and a test compares
        // the active view with Views[1].
        panel->Views = {
            Engine::Ref<ShopConfirmationView>(ShopConfirmationUIController::CreateView(*panelObject, "Single")),
            Engine::Ref<ShopConfirmationView>(ShopConfirmationUIController::CreateView(*panelObject, "Box"))};
        auto* open = Engine::CreateChild(*panelObject, "Open");
        open->AddComponent<Engine::Button>();
        auto* openModule = open->AddComponent<Patterns::Portable::UI::UISlot::ButtonUIModule>();
        openModule->Reset();
        panel->PackOpenButton = openModule;
        // The panel starts hidden, so a test that finds it active knows that a click or a call
        // opened it.
        panelObject->SetActive(false);
        menu->ConfirmationUiController = panel;

        auto* tabsObject = Engine::CreateChild(*canvas, "Tabs");
        tabs = tabsObject->AddComponent<ShopTabsUIController>();
        tabs->Reset();
        // Through this link a click on a tab changes the tab the menu draws.
        tabs->shopMenu = menu;
        tabs->root = &tabsObject->GetTransform();
        tabs->tabTemplate = ShopTabsUIController::CreateTabTemplate(*tabsObject, "Tab");
        tabs->spawner = tabsObject->AddComponent<SpawnerTab>();
        Frame();
    }

    // The fixture tab's items: "ShopId, InAppIndificator, ShopName, Cost, MultipleBuy, Timer, IsActive"
    // value lists, and their grant rows "ShopId, ItemName, ItemCount, Chance, ShopKey".
    void Catalogue(const std::vector<std::string>& items, const std::vector<std::string>& grants = {}) {
        using Game::DataBase::DataBaseManager;
        // Each item string supplies the first seven of eleven values and the code appends the
        // other four: "7001, '', 'A', 5, -1, 0, 1" is followed by ", 7, 'Description', 'Icon', 0".
        // The strings enter the SQL as they are, so texts need their own single quotes. Rows are
        // added to those already in the table; call EmptyTab() first for a tab with nothing else
        // in it.
        auto design = DataBaseManager::BalanceDataBase();
        for (const auto& item : items)
            design->Connection()->Execute(
                "insert into \"ShopPivot\" (\"ShopId\", \"InAppIndificator\", \"ShopName\", \"Cost\", \"MultipleBuy\", "
                "\"Timer\", \"IsActive\", \"Tab\", \"Description\", \"IconName\", \"SaleCost\") values (" +
                item + ", " + std::to_string(FixtureTab) + ", 'Description', 'Icon', 0)");
        for (const auto& grant : grants)
            design->Connection()->Execute(
                "insert into \"ShopBalance\" (\"ShopId\", \"ItemName\", \"ItemCount\", \"Chance\", \"ShopKey\") values "
                "(" +
                grant + ")");
        // Direct SQL goes past the cached tables. Without dropping both, a table read earlier
        // would still show its old rows.
        design->DeleteCache<ShopPivot>();
        design->DeleteCache<ShopBalance>();
    }
    // Clears the design rows of a tab.
    void EmptyTab(int tab) {
        // The rows move to tab 99 instead of being deleted, so they can still be found by ShopId,
        // but their ids also stay taken.
        auto design = Game::DataBase::DataBaseManager::BalanceDataBase();
        design->Connection()->Execute("update \"ShopPivot\" set \"Tab\" = 99 where \"Tab\" = " + std::to_string(tab));
        design->DeleteCache<ShopPivot>();
    }

    // Slots per drawn row.
    std::vector<int> RowSizes() const {
        // A row that was drawn but holds no slots counts as 0, so {2, 0} means two rows, the
        // second one empty.
        std::vector<int> sizes;
        for (SimpleUISlot* row : menu->Rows()) sizes.push_back(static_cast<int>(RowSlots(*row).size()));
        return sizes;
    }
    static std::vector<SimpleUISlot*> RowSlots(SimpleUISlot& row) {
        std::vector<SimpleUISlot*> out;
        // A row without the spawner module or its spawner gives an empty list, and spawned entries
        // that are not a SimpleUISlot are skipped.
        auto* module = row.Get<Patterns::Portable::UI::UISlot::Modules::SpawnerUIModule>();
        if (module && module->SlotSpawner())
            for (const auto& s : module->SlotSpawner()->Spawned())
                if (auto* slot = dynamic_cast<SimpleUISlot*>(s.Get())) out.push_back(slot);
        return out;
    }
    // The listed slot of that name, or null.
    SimpleUISlot* Slot(const std::string& name) const {
        // Searches what is drawn now and returns the first match in drawing order. Look the slot
        // up again after a redraw instead of keeping the old pointer.
        for (SimpleUISlot* row : menu->Rows())
            for (SimpleUISlot* slot : RowSlots(*row))
                if (slot->Owner()->Name() == name) return slot;
        return nullptr;
    }
    // The texts of a slot's content area (an empty text for an empty slot).
    static std::vector<std::string> Contents(SimpleUISlot& slot) {
        // Each spawned slot gives one entry, with or without a text, so the size of the result
        // also counts the empty padding slots.
        std::vector<std::string> texts;
        auto* module = slot.Get<Patterns::Portable::UI::UISlot::Modules::SpawnerUIModule>();
        if (module && module->SlotSpawner())
            for (const auto& s : module->SlotSpawner()->Spawned())
                if (auto* c = dynamic_cast<SimpleUISlot*>(s.Get()))
                    texts.push_back(c->TextModule() && c->TextModule()->TextComponent()
                                        ? c->TextModule()->TextComponent()->GetText()
                                        : std::string());
        return texts;
    }
    static std::string Text(Engine::Text* text) { return text ? text->GetText() : std::string("<none>"); }

    Game::LootboxController* lootboxes = nullptr;
    ShopMenuUIController* menu = nullptr;
    ShopConfirmationUIController* panel = nullptr;
    ShopTabsUIController* tabs = nullptr;
};

}  // namespace ShopTests
