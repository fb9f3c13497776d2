/*
 * Keeps one item popup up to date from ShowItemInfo events. Subscribe puts Show on the event bus
 * and Unsubscribe takes it off; the first event that finds a template spawns the copy, and later
 * events refill and move that same copy. The name text, the description and the icon all come from
 * one string, the name BalanceConverter gives for the item id.
 */
#include "Game/UI/ItemInfoController.h"

#include "Architecture/EventManager/EventManager.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Core/DataBase/SpriteManager.h"
#include "Game/UI/OverlayManager.h"
#include "Systems/Localization/LocalizationController.h"
#include "engine/core/Transform.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::UI {

using Systems::Localization::LocalizationController;

// Graphics and child objects are created before the modules, and the view is added last, so each
// Reset runs on an object whose parts already exist.
ItemInfoView* ItemInfoController::CreatePopupTemplate(Engine::SceneObject& parent) {
    Engine::SceneObject* popup = Engine::CreateChild(parent, "ItemInfoPopup");
    popup->AddComponent<Engine::Image>()->SetColor(Engine::Color(0.1f, 0.1f, 0.1f, 0.9f));
    Engine::CreateChild(*popup, "Name")->AddComponent<Engine::Text>();
    Engine::SceneObject* description = Engine::CreateChild(*popup, "Description");
    description->AddComponent<Engine::Text>();
    Engine::SceneObject* icon = Engine::CreateChild(*popup, "Image");
    icon->AddComponent<Engine::Image>();
    popup->AddComponent<Patterns::Portable::UI::UISlot::TextUIModule>()->Reset();
    description->AddComponent<Patterns::Portable::UI::UISlot::DescriptionUIModule>()->Reset();
    icon->AddComponent<Patterns::Portable::UI::UISlot::ImageUIModule>()->Reset();
    auto* view = popup->AddComponent<ItemInfoView>();
    view->Reset();
    popup->SetActive(false);
    return view;
}

void ItemInfoController::Subscribe() {
    // The IsSubscribed test makes a repeated Subscribe harmless: Show stays registered once and
    // runs once per event.
    if (auto* bus = EventManager())
        if (!bus->IsSubscribed(this, &ItemInfoController::Show)) bus->SubscribeTo(this, &ItemInfoController::Show);
}

void ItemInfoController::Unsubscribe() {
    if (auto* bus = EventManager()) bus->UnSubscribeTo(this, &ItemInfoController::Show);
}

void ItemInfoController::Show(ShowItemInfo& data) {
    // The overlay parent is set only at creation. With no template assigned nothing is spawned,
    // and the null test below ends the call.
    if (!slotInstance && slotPrefab) {
        slotInstance = spawner.Spawn(slotPrefab.Get());
        if (auto* view = slotInstance.Get())
            if (auto* overlay = OverlayManager::Instance())
                view->GetTransform().SetParent(&overlay->GetTransform(), false);
    }
    ItemInfoView* view = slotInstance.Get();
    if (!view) return;
    view->Owner()->SetActive(data.State);
    // Only y is raised: a Position of (100, 200, 0) puts the popup at (100, 250, 0).
    view->GetTransform().SetPosition(data.Position + Engine::Vector3(0.0f, Lift, 0.0f));
    // An id without a name gives an empty string, so the lookups below run on the bare prefixes.
    const std::string name = Game::Constants::BalanceConverter::ToName(data.ItemId).value_or(std::string());
    if (auto* text = view->TextModule()) text->SetTextValue(LocalizationController::GetValue("Item." + name));
    if (auto* description = view->DescriptionUIModule())
        description->SetDescription(LocalizationController::GetValue("Description." + name));
    if (auto* image = view->ImageUIModule()) {
        auto* sprites = ::SpriteManager::Instance();
        auto icon = sprites ? sprites->ToSprite(name) : nullptr;
        // A null icon is assigned too, since the reused popup would otherwise keep the previous
        // item's sprite; the graphic is then switched off until an item with an icon arrives.
        image->SetSprite(icon);
        if (auto* graphic = image->image.Get()) graphic->SetEnabled(icon != nullptr);
    }
}

}  // namespace Game::UI
