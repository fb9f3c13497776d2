/*
 * Runs the panel that asks before a shop purchase. AskConfirmation chooses one of the prepared
 * views, fills it, shows the panel and subscribes to the shop; the shop's events then come back
 * through Refresh, which updates an open box and closes the panel for anything else. Refresh
 * depends on the pivot, box flag and active view that AskConfirmation stored. CreateView builds in
 * code the kind of view that FillView and UpdateBox write into.
 */
#include "Game/Shop/ShopConfirmationUIController.h"

#include "CommonCode/Portable/UI/UISlot/DescriptionUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SlotSpawner.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SpawnerUIModule.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Core/DataBase/SpriteManager.h"
#include "Game/Core/Storage/Inbox/InboxStorageController.h"
#include "Game/Lootbox/LootboxController.h"
#include "Game/Shop/ShopMenuUIController.h"
#include "Game/UI/OpenPackUIController.h"
#include "Systems/Localization/LocalizationController.h"
#include "engine/log/Debug.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using Patterns::Portable::UI::UISlot::ButtonUIModule;
using Patterns::Portable::UI::UISlot::DescriptionUIModule;
using Patterns::Portable::UI::UISlot::ImageUIModule;
using Patterns::Portable::UI::UISlot::TextUIModule;
using Patterns::Portable::UI::UISlot::Modules::SlotSpawner;
using Patterns::Portable::UI::UISlot::Modules::SpawnerUIModule;
using Systems::Localization::LocalizationController;

namespace {
std::string ShopText(const std::string& key) { return LocalizationController::GetValueWithinCategory("Shop.", key); }
}  // namespace

// An injected controller goes before the global one. The choice is made anew on each call, so the
// result can change during the panel's life; EnsureSubscribed compares for that reason.
ShopController* ShopConfirmationUIController::Controller() const {
    if (ShopController* injected = IControllerHandler<ShopController>::Controller()) return injected;
    return ShopController::Instance();
}

void ShopConfirmationUIController::Subscribe() { EnsureSubscribed(); }

// Removes the handlers from the shop they were added to, not from the current Controller(),
// because the tokens belong to that shop. Clearing the reference lets EnsureSubscribed subscribe
// again.
void ShopConfirmationUIController::Unsubscribe() {
    if (ShopController* shop = subscribedShop_.Get()) {
        shop->OnItemBought.Remove(boughtToken_);
        shop->ShopRewardsController()->OnShopActivate.Remove(activateToken_);
    }
    subscribedShop_ = nullptr;
}

// May be called repeatedly: a shop already subscribed to returns early, so Refresh is not
// registered twice. A changed shop is swapped by dropping the old handlers first. Nothing is
// subscribed while the object is inactive in the hierarchy.
void ShopConfirmationUIController::EnsureSubscribed() {
    ShopController* shop = Controller();
    if (!shop || subscribedShop_.Get() == shop || !Owner()->ActiveInHierarchy()) return;
    Unsubscribe();
    boughtToken_ = shop->OnItemBought.Add(this, &ShopConfirmationUIController::Refresh);
    activateToken_ = shop->ShopRewardsController()->OnShopActivate.Add(this, &ShopConfirmationUIController::Refresh);
    subscribedShop_ = shop;
}

// A null pivot or a missing shop leaves the panel as it was, while an item without balance rows
// hides it. The stored pivot and callback change only after these checks.
void ShopConfirmationUIController::AskConfirmation(std::shared_ptr<ShopPivot> pivot, BuyCallback callback) {
    if (!pivot) return;
    ShopController* shop = Controller();
    if (!shop) {
        Engine::Debug::LogWarning("[ShopConfirmationUIController] No shop controller", this);
        return;
    }
    auto rows = shop->ShopModel()->GetBalance(*pivot);
    if (rows.empty()) {
        Engine::Debug::LogException("No Shop Balance " + std::to_string(pivot->ShopId), "Exception", this);
        Hide();
        return;
    }
    _pivot = std::move(pivot);
    _callback = std::move(callback);
    // The views share the panel, so all are switched off before FillView turns the chosen one on.
    for (auto& v : Views)
        if (auto* view = v.Get()) view->Owner()->SetActive(false);
    _isBox = ShopController::IsBox(rows);
    // View 0 is for a single item, view 1 for packs and boxes alike. A Views list with one entry
    // therefore serves single items only, and a pack ends in the warning below.
    const std::size_t index = (_isBox || ShopController::IsPack(rows)) ? 1 : 0;
    ShopConfirmationView* view = index < Views.size() ? Views[index].Get() : nullptr;
    if (!view) {
        Engine::Debug::LogWarning("[ShopConfirmationUIController] No confirmation view " + std::to_string(index), this);
        return;
    }
    _activeView = view;
    // The open button belongs to the panel and not to a view, so it has to be switched for each
    // item shown.
    if (auto* open = PackOpenButton.Get()) open->Owner()->SetActive(_isBox);
    if (auto* chances = view->boxChancesText.Get()) chances->SetActive(_isBox);
    if (_isBox) {
        // The box's possible results, shown as rows.
        std::vector<std::shared_ptr<ShopBalance>> results;
        // These rows exist only for display and carry no ShopKey. If no lootbox is found the list
        // stays empty and FillView adds no content slots.
        if (auto box = ShopController::TryGetLootboxBalance(rows))
            for (const auto& result : box->Results()) {
                if (!result) continue;
                auto row = std::make_shared<ShopBalance>();
                row->ShopId = _pivot->ShopId;
                // A result id without a known name gives an empty item name instead of dropping
                // the row.
                row->ItemName = Game::Constants::BalanceConverter::ToName(result->ResultId()).value_or("");
                row->Chance = result->Weight();
                row->ItemCount = result->ItemCount();
                results.push_back(std::move(row));
            }
        FillView(*view, *_pivot, results);
        // Must follow FillView, because it replaces the buy button's state set there with the
        // answer of CanBuy.
        UpdateBox(*view, *_pivot);
    } else {
        FillView(*view, *_pivot, rows);
    }
    // The panel has to be active before EnsureSubscribed, which does nothing on an inactive
    // object.
    SetActive(true);
    EnsureSubscribed();
}

// Serves single items, packs and box results with the same steps. Each module of the view is
// optional and skipped when absent, so a view may lack a price or a limit.
void ShopConfirmationUIController::FillView(ShopConfirmationView& view, const ShopPivot& pivot,
                                            const std::vector<std::shared_ptr<ShopBalance>>& rows) {
    ShopController* shop = Controller();
    view.Owner()->SetActive(true);
    view.Clear();
    if (auto* name = view.TextModule()) name->SetTextValue(ShopText(pivot.ShopName));
    if (auto* image = view.ImageModule())
        if (auto* sprites = ::SpriteManager::Instance()) image->SetSprite(sprites->ToSprite(pivot.IconName));
    const bool store = !pivot.InAppIndificator.empty();
    // The button's callback runs long after this call, so it gets its own copy of the pivot. The
    // coin callback casts to exactly this shared_ptr type, and another type would make it do
    // nothing.
    auto chosen = std::make_shared<ShopPivot>(pivot);
    if (auto* buy = view.ButtonModule()) {
        // A store product uses the callback given to AskConfirmation; an item priced in coins is
        // bought directly through the shop.
        if (store) {
            buy->SetCallback(_callback, chosen);
        } else {
            // Held as a Ref so that a click can check whether the panel still exists, which a
            // captured raw pointer would not allow.
            const Engine::Ref<ShopConfirmationUIController> self(this);
            buy->SetCallback(
                [self](SimpleUISlot*, const std::any& data) {
                    auto* panel = self.Get();
                    const auto* p = std::any_cast<std::shared_ptr<ShopPivot>>(&data);
                    if (!panel || !p || !*p) return;
                    if (ShopController* s = panel->Controller()) s->Buy(**p);
                },
                chosen);
        }
        const int left = shop ? shop->ShopModel()->StockLeft(pivot) : 0;
        // A negative MultipleBuy leaves the button on and a positive one needs stock: 3 with 1
        // left is on, 3 with 0 left is off. Zero passes this test too, so the next line turns it
        // off.
        buy->SetInteractable(pivot.MultipleBuy <= 0 || left > 0);
        if (pivot.MultipleBuy == 0) buy->SetInteractable(false);
    }
    if (auto* description = view.descriptionUIModule.Get()) description->SetDescription(ShopText(pivot.Description));
    if (auto* price = view.shopPriceUIModule.Get()) {
        // The coin icon appears only beside a coin amount, not beside a store price or the free
        // label.
        price->SetActiveCoinsImage(!store && pivot.Cost != 0);
        if (store)
            price->SetPrice(shop ? shop->GetPrice(pivot.InAppIndificator) : std::string());
        else
            price->SetPrice(pivot.Cost == 0 ? LocalizationController::GetValueWithinCategory("Game.", "FREE")
                                            : std::to_string(pivot.Cost));
    }
    if (auto* limit = view.shopLimitationUIModule.Get())
        limit->SetLimit(shop ? shop->ShopModel()->StockLeft(pivot) : -1);
    auto* content = view.spawnerUIModule.Get();
    SlotSpawner* spawner = content ? content->SlotSpawner() : nullptr;
    // A single row is already presented by the item's name and image, so content slots are filled
    // from two rows up.
    if (!spawner || rows.size() < 2) return;
    spawner->DespawnAll();
    for (const auto& row : rows) {
        auto* slot = dynamic_cast<SimpleUISlot*>(spawner->Spawn());
        if (!slot || !row) continue;
        slot->Clear();
        // A count below 1 is shown as "%": 0 gives "%", 5 gives "5".
        ShopMenuUIController::FillContentSlot(*slot, row->ItemName,
                                              row->ItemCount < 1 ? std::string("%") : std::to_string(row->ItemCount));
    }
    // Pads the grid with blank slots up to ContentSlots; a longer list is not cut. The break
    // matters: if Spawn yields no usable slot the number may never grow and the loop would not
    // end.
    while (static_cast<int>(spawner->Spawned().size()) < ContentSlots) {
        auto* slot = dynamic_cast<SimpleUISlot*>(spawner->Spawn());
        if (!slot) break;
        slot->Clear();
    }
}

// Redoes just the parts that a purchase or an opening can change: the owned count, the open button
// and the buy button. The rows are read from the model again, since the ones shown for a box are
// its results and not its balance.
void ShopConfirmationUIController::UpdateBox(ShopConfirmationView& view, const ShopPivot& pivot) {
    ShopController* shop = Controller();
    const auto rows = shop ? shop->ShopModel()->GetBalance(pivot) : std::vector<std::shared_ptr<ShopBalance>>{};
    auto box = ShopController::TryGetLootboxBalance(rows);
    Game::LootboxController* lootboxes = Game::LootboxController::Instance();
    // Null when the item has no lootbox, the lootbox controller is absent or it returns no record;
    // the count is then blank and opening is disabled.
    Game::Inventory::ItemRecordPtr record = box && lootboxes ? lootboxes->GetLootbox(box->Id()) : nullptr;
    if (auto* count = view.countDescription.Get()) count->SetDescription(record ? std::to_string(record->Count()) : "");
    if (auto* open = PackOpenButton.Get()) {
        // This runs again on each Refresh, so earlier click handlers, which hold the previous
        // record, are cleared first.
        open->OnClick().Clear();
        if (record) {
            const Engine::Ref<ShopConfirmationUIController> self(this);
            open->SetCallback(
                [self, record](SimpleUISlot*, const std::any&) {
                    if (auto* panel = self.Get()) panel->OpenButton(record);
                },
                record);
        }
        open->SetInteractable(record != nullptr);
    }
    // CanBuy decides here in place of the stock rule in FillView, and without a shop the button is
    // off.
    if (auto* buy = view.ButtonModule()) buy->SetInteractable(shop && shop->CanBuy(pivot));
}

// The event's pivot is ignored, so any purchase or activation counts, not just that of the item
// shown. A box stays open so that it can be opened or bought again.
void ShopConfirmationUIController::Refresh(const ShopPivot&) {
    ShopConfirmationView* view = _activeView.Get();
    if (!_pivot || !_isBox || !view) {
        Hide();
        return;
    }
    UpdateBox(*view, *_pivot);
}

// The lootbox controller and the record are required, while a missing inbox only means that
// Initialize receives a null storage.
void ShopConfirmationUIController::OpenButton(const Game::Inventory::ItemRecordPtr& record) {
    Game::LootboxController* lootboxes = Game::LootboxController::Instance();
    auto* inbox = Game::InboxStorageController::Instance();
    if (!lootboxes || !record) {
        Engine::Debug::LogWarning("[ShopConfirmationUIController] Nothing to open", this);
        return;
    }
    // Shows the roulette with the record's count and the box's contents.
    if (auto* roulette = lootboxes->uiController()) roulette->SetActive(true);
    lootboxes->Initialize(record, inbox ? inbox->InboxStorage() : nullptr);
}

// Builds the object tree first, then the modules that point into it, and last the view that ties
// the modules together. Each step uses pointers from the one before.
ShopConfirmationView* ShopConfirmationUIController::CreateView(Engine::SceneObject& parent, const std::string& name) {
    Engine::SceneObject* object = Engine::CreateChild(parent, name);
    object->AddComponent<Engine::Image>();
    Engine::CreateChild(*object, "Image")->AddComponent<Engine::Image>();
    Engine::Text* title = Engine::CreateChild(*object, "Name")->AddComponent<Engine::Text>();
    Engine::SceneObject* buyObject = Engine::CreateChild(*object, "Buy");
    buyObject->AddComponent<Engine::Image>();
    buyObject->AddComponent<Engine::Button>();
    Engine::CreateChild(*buyObject, "Text")->AddComponent<Engine::Text>()->SetText("Buy");
    Engine::Text* description = Engine::CreateChild(*object, "Description")->AddComponent<Engine::Text>();
    Engine::Text* count = Engine::CreateChild(*object, "InboxCount")->AddComponent<Engine::Text>();
    Engine::SceneObject* priceObject = Engine::CreateChild(*object, "Price");
    Engine::Text* priceText = priceObject->AddComponent<Engine::Text>();
    Engine::Image* coin = Engine::CreateChild(*priceObject, "Coin")->AddComponent<Engine::Image>();
    Engine::SceneObject* limitPanel = Engine::CreateChild(*object, "Limit");
    Engine::Text* limitCount = Engine::CreateChild(*limitPanel, "Count")->AddComponent<Engine::Text>();
    Engine::SceneObject* content = Engine::CreateChild(*object, "Content");
    Engine::SceneObject* chances = Engine::CreateChild(*object, "Chances");
    chances->AddComponent<Engine::Text>()->SetText("%");

    auto* buy = buyObject->AddComponent<ButtonUIModule>();
    buy->Reset();
    auto* image = object->AddComponent<ImageUIModule>();
    // Finds the child by the name given above without a null check, so renaming one means renaming
    // the other.
    image->image = object->GetTransform().Find("Image")->Owner()->GetComponent<Engine::Image>();
    object->AddComponent<TextUIModule>()->_text = title;
    // Two modules of the same type sit on one object, so a lookup by type could not tell the
    // description from the count; the view is given each one explicitly.
    auto* first = object->AddComponent<DescriptionUIModule>();
    first->Description = description;
    auto* second = object->AddComponent<DescriptionUIModule>();
    second->Description = count;
    auto* price = object->AddComponent<ShopPriceView>();
    price->Price = priceText;
    price->CoinsImage = coin;
    auto* limit = object->AddComponent<ShopLimitationView>();
    limit->_limitPanel = limitPanel;
    limit->_limitCount = limitCount;
    auto* spawner = content->AddComponent<SlotSpawner>();
    spawner->_root = &content->GetTransform();
    spawner->_prefab = ShopMenuUIController::CreateContentTemplate(*object, "ContentSlot");
    auto* contentModule = content->AddComponent<SpawnerUIModule>();
    contentModule->_slotSpawner = spawner;

    auto* view = object->AddComponent<ShopConfirmationView>();
    // Called before the assignments below, so the references set there are the ones that remain.
    view->Reset();
    view->descriptionUIModule = first;
    view->countDescription = second;
    view->shopPriceUIModule = price;
    view->shopLimitationUIModule = limit;
    view->spawnerUIModule = contentModule;
    view->boxChancesText = chances;
    // The view starts hidden and FillView activates it when it is chosen.
    object->SetActive(false);
    return view;
}
