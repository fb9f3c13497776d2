/*
 * Draws the shop list of one tab and ties each slot's button to the confirmation panel or straight
 * to the store. CreateSlots despawns the old rows, reads the tab's pivots from ShopModel, spawns
 * rows and slots, and hands each slot to InitializeStoreSlot or InitializeCoinSlot, which preview
 * packs and boxes through ShowContents. lastType remembers the tab drawn, so a purchase can redraw
 * it through CreateSlots(-1). Button callbacks run long after the draw, so they hold Refs or
 * shared pointers and look the shop up again. The template functions at the end build the inactive
 * objects with the modules that the filling code asks for.
 */
#include "Game/Shop/ShopMenuUIController.h"

#include "CommonCode/Portable/UI/UISlot/DescriptionUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/ConfirmationUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SpawnerUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/HoldUIModule.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Core/DataBase/SpriteManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "Game/Core/ECS/Systems/SystemEvents.h"
#include "Game/Shop/ShopConfirmationUIController.h"
#include "Game/Shop/ShopController.h"
#include "Game/Shop/Views/ShopCountView.h"
#include "Game/Shop/Views/ShopLimitationView.h"
#include "Game/Shop/Views/ShopPriceView.h"
#include "Game/Shop/Views/ShopSaleView.h"
#include "Game/Shop/Views/ShopTimerView.h"
#include "Game/UI/ItemInfoController.h"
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
using Patterns::Portable::UI::UISlot::Modules::ConfirmationUIModule;
using Patterns::Portable::UI::UISlot::Modules::SlotSpawner;
using Patterns::Portable::UI::UISlot::Modules::SpawnerUIModule;
using Patterns::Portable::UI::UISlot::Modules::uGUI::HoldUIModule;

namespace {

const Engine::Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);

std::string ShopText(const std::string& key) {
    return Systems::Localization::LocalizationController::GetValueWithinCategory("Shop.", key);
}

// White leaves the sprite's own colours unchanged. It is set even without a sprite manager, so an
// earlier tint does not stay on the image.
void SetIcon(ShopMenuUIController::SimpleUISlot& slot, const std::string& name) {
    auto* image = slot.ImageModule();
    if (!image) return;
    if (auto* sprites = ::SpriteManager::Instance()) image->SetSprite(sprites->ToSprite(name));
    image->SetColor(kWhite);
}

Engine::Text* AddText(Engine::SceneObject& parent, const char* name) {
    return Engine::CreateChild(parent, name)->AddComponent<Engine::Text>();
}

}  // namespace

void ShopMenuUIController::Initialize() {
    UIController::Initialize();
    SetDefaults();
}

// Goes through CreateSlots with a real tab, which also sets lastType for the later redraws with
// -1.
void ShopMenuUIController::SetDefaults() { CreateSlots(static_cast<int>(_defaultTab)); }

void ShopMenuUIController::Subscribe() { EnsureSubscribed(); }

// A destroyed shop reads as null and needs no removal. Clearing subscribedShop_ is what lets
// EnsureSubscribed add the handler again.
void ShopMenuUIController::Unsubscribe() {
    if (ShopController* shop = subscribedShop_.Get()) shop->OnItemBought.Remove(boughtToken_);
    subscribedShop_ = nullptr;
}

// The shop controller may come after the list; every draw while shown makes sure the list listens.
void ShopMenuUIController::EnsureSubscribed() {
    ShopController* shop = ShopController::Instance();
    // Nothing to do without a shop, when already listening to this one, or while the list is
    // hidden. A different shop goes on, and the old handler is removed before its token is
    // overwritten.
    if (!shop || subscribedShop_.Get() == shop || !Owner()->ActiveInHierarchy()) return;
    Unsubscribe();
    boughtToken_ = shop->OnItemBought.Add(this, &ShopMenuUIController::ItemBought);
    subscribedShop_ = shop;
}

// With -1 the last tab is redrawn without activating this list, so a purchase made from another
// panel does not bring the list to the front.
void ShopMenuUIController::ItemBought(const ShopPivot&) { CreateSlots(-1); }

// Collected anew on each call, because the next CreateSlots despawns the rows; the pointers should
// not be kept beyond that draw.
std::vector<ShopMenuUIController::SimpleUISlot*> ShopMenuUIController::Rows() const {
    std::vector<SimpleUISlot*> rows;
    if (auto* spawner = shopSpawner.Get())
        for (const auto& r : spawner->Spawned())
            if (auto* row = dynamic_cast<SimpleUISlot*>(r.Get())) rows.push_back(row);
    return rows;
}

// Takes a ShopTabType value, or -1 to redraw the last tab. The loop runs at most twice: an empty
// tab switches to Popular and starts over, and an empty Popular returns. Opening an empty tab 3
// therefore logs NoRecords, draws Popular and leaves lastType on Popular, where the next redraw
// stays.
void ShopMenuUIController::CreateSlots(int type) {
    EnsureSubscribed();
    for (;;) {
        // Tested before type is replaced by lastType below; afterwards a redraw could no longer be
        // told from a tab being opened.
        if (type != -1 && Parent) Parent->SetActiveController(this);
        if (Owner()->ActiveInHierarchy()) ++drawsShown_;
        if (type < 0) type = lastType;
        lastType = type;
        // Despawned before the shop is looked up, so an early return leaves an empty list and no
        // slots of the previous tab.
        if (auto* spawner = shopSpawner.Get()) spawner->DespawnAll();
        ShopController* shop = ShopController::Instance();
        if (!shop) {
            Engine::Debug::LogWarning("[ShopMenuUIController] No shop controller: the list stays empty", this);
            return;
        }
        auto model = shop->ShopModel();
        const auto pivots = model->GetPivotsByGroup(type);
        if (pivots.empty()) {
            Engine::Debug::LogWarning(NoRecords, this);
            if (type == static_cast<int>(ShopTabType::Popular)) return;
            type = static_cast<int>(ShopTabType::Popular);
            continue;
        }
        SimpleUISlot* row = nullptr;
        int inRow = 0;
        int rowNumber = 0;
        for (const auto& pivot : pivots) {
            // Skipped before the row test, so an inactive item never opens a row.
            if (!pivot || !pivot->IsActive) continue;
            SlotSpawner* spawner = shopSpawner.Get();
            if (!spawner) return;
            // If CollumsCount is 3, seven items in stock fill rows of 3, 3 and 1.
            if (!row || inRow >= CollumsCount) {
                // A new row before the stock test, so a row may stay empty.
                row = dynamic_cast<SimpleUISlot*>(spawner->Spawn(GroupPrefab.Get()));
                if (!row) return;
                row->Owner()->SetName("Row" + std::to_string(++rowNumber));
                row->Clear();
                inRow = 0;
            }
            const int left = model->StockLeft(*pivot);
            // A limit of 2 with nothing left drops the item from the list. An item with
            // MultipleBuy -1 stays whatever StockLeft gives, since it has no limit to use up.
            if (left <= 0 && pivot->MultipleBuy > 0) continue;
            auto* rowSlots = row->Get<SpawnerUIModule>();
            SlotSpawner* slots = rowSlots ? rowSlots->SlotSpawner() : nullptr;
            auto* slot = slots ? dynamic_cast<SimpleUISlot*>(slots->Spawn(_slotPrefab.Get())) : nullptr;
            if (!slot) continue;
            slot->Owner()->SetName(pivot->ShopName);
            // Counted only once the slot exists, so a failed spawn or a sold-out item takes no
            // place in the row.
            ++inRow;
            const auto rows = model->GetBalance(*pivot);
            // The product id alone decides; the Cost of a store item plays no part in its slot.
            if (!pivot->InAppIndificator.empty())
                InitializeStoreSlot(*slot, pivot, rows, left);
            else
                InitializeCoinSlot(*slot, pivot, rows, left);
        }
        return;
    }
}

// Packs and boxes go through the confirmation panel, so the player sees their contents first; a
// plain store item starts its purchase on the click.
void ShopMenuUIController::InitializeStoreSlot(SimpleUISlot& slot, const std::shared_ptr<ShopPivot>& pivot,
                                               const std::vector<std::shared_ptr<ShopBalance>>& rows, int left) {
    slot.Clear();
    if (auto* name = slot.TextModule()) name->SetTextValue(ShopText(pivot->ShopName));
    SetIcon(slot, pivot->IconName);
    if (auto* confirmation = slot.Get<ConfirmationUIModule>()) confirmation->DoAsk = false;
    const Engine::Ref<ShopMenuUIController> self(this);
    auto* button = slot.ButtonModule();
    if (ShopController::IsPack(rows) || ShopController::IsBox(rows)) {
        ShowContents(slot, rows);
        // The lambda shares ownership of the pivot, so the item stays valid for as long as the
        // button keeps the callback.
        if (button)
            button->SetCallback(
                [self, pivot](SimpleUISlot*, const std::any&) {
                    if (auto* menu = self.Get()) menu->OpenConfirmation(pivot, true);
                },
                pivot);
    } else {
        // The counterpart of ShowContents, which switches this area on; setting it in both
        // branches makes the result independent of the slot's earlier state.
        if (auto* content = slot.Get<SpawnerUIModule>()) content->Owner()->SetActive(false);
        if (auto* description = slot.Get<DescriptionUIModule>())
            description->SetDescription(ShopText(pivot->Description));
        if (button)
            button->SetCallback(
                [pivot](SimpleUISlot*, const std::any&) {
                    if (ShopController* shop = ShopController::Instance()) shop->Purchase(*pivot);
                },
                pivot);
    }
    if (auto* price = slot.Get<ShopPriceView>()) {
        ShopController* shop = ShopController::Instance();
        // GetPrice gives an empty text while billing does not know the product; nothing updates
        // the label later except another draw.
        price->SetPrice(shop ? shop->GetPrice(pivot->InAppIndificator) : std::string());
    }
    if (auto* limit = slot.Get<ShopLimitationView>()) limit->SetLimit(left);
}

// Differs from the store slot in that even a single item asks for confirmation. The false given to
// OpenConfirmation leaves the panel without a callback, so it buys through ShopController::Buy.
void ShopMenuUIController::InitializeCoinSlot(SimpleUISlot& slot, const std::shared_ptr<ShopPivot>& pivot,
                                              const std::vector<std::shared_ptr<ShopBalance>>& rows, int left) {
    slot.Clear();
    if (auto* name = slot.TextModule()) name->SetTextValue(ShopText(pivot->ShopName));
    SetIcon(slot, pivot->IconName);
    const bool packOrBox = ShopController::IsPack(rows) || ShopController::IsBox(rows);
    if (auto* count = slot.Get<ShopCountView>()) {
        // Only a plain item giving two or more shows its number: 5 reads "x5", while 1 leaves the
        // label empty.
        if (!packOrBox && !rows.empty() && rows.front() && rows.front()->ItemCount >= 2)
            count->SetTextValue("x" + std::to_string(rows.front()->ItemCount));
        else
            count->Clear();
    }
    const Engine::Ref<ShopMenuUIController> self(this);
    auto* button = slot.ButtonModule();
    if (button)
        button->SetCallback(
            [self, pivot](SimpleUISlot*, const std::any&) {
                if (auto* menu = self.Get()) menu->OpenConfirmation(pivot, false);
            },
            pivot);
    if (packOrBox) {
        ShowContents(slot, rows);
    } else {
        if (auto* content = slot.Get<SpawnerUIModule>()) content->Owner()->SetActive(false);
        if (auto* description = slot.Get<DescriptionUIModule>())
            description->SetDescription(ShopText(pivot->Description));
    }
    if (auto* price = slot.Get<ShopPriceView>()) {
        // The coin picture belongs to a number: Cost 250 shows "250" with it, Cost 0 shows "FREE"
        // without it.
        price->SetActiveCoinsImage(pivot->InAppIndificator.empty() && pivot->Cost != 0);
        price->SetPrice(pivot->Cost == 0 ? std::string("FREE") : std::to_string(pivot->Cost));
    }
    if (ShopController* shop = ShopController::Instance())
        if (auto history = shop->ShopModel()->GetHistoryData(pivot->ShopId))
            if (auto* timer = slot.Get<ShopTimerView>()) {
                // The same sum that CanBuy compares with the game time: a purchase at 10:00:00
                // with Timer 600 ends the wait at 10:10:00. An item never bought has no history
                // row and does not get here.
                timer->SetTimer(history->TransactionTime + Engine::TimeSpan::FromSeconds(pivot->Timer));
                // The click comes back only with the next draw of the list.
                if (timer->IsRunning() && button) button->OnClick().Clear();
            }
    if (auto* limit = slot.Get<ShopLimitationView>()) limit->SetLimit(left);
}

void ShopMenuUIController::ShowContents(SimpleUISlot& slot, const std::vector<std::shared_ptr<ShopBalance>>& rows) {
    auto* content = slot.Get<SpawnerUIModule>();
    SlotSpawner* spawner = content ? content->SlotSpawner() : nullptr;
    if (!spawner) return;
    content->Owner()->SetActive(true);
    spawner->DespawnAll();
    // A box lists its possible results, a pack its rows.
    struct Entry {
        std::string item;
        std::string text;
    };
    std::vector<Entry> entries;
    // Rows can pass both IsBox and IsPack; the box wins, so its possible results are listed and
    // not the box itself.
    if (ShopController::IsBox(rows)) {
        if (auto box = ShopController::TryGetLootboxBalance(rows))
            for (const auto& result : box->Results())
                if (result)
                    entries.push_back(
                        {Game::Constants::BalanceConverter::ToName(result->ResultId()).value_or(""), "%"});
    } else {
        for (const auto& row : rows)
            if (row) entries.push_back({row->ItemName, std::to_string(row->ItemCount)});
    }
    // There are PreviewCount + 1 cells, and the last one is a "+N" only when more than one entry
    // is left over. If PreviewCount is 4, seven entries give four items and "+3", five entries
    // give five items because a "+1" would take the same room, and two entries give two items and
    // three blank cells.
    const int extra = static_cast<int>(entries.size()) - PreviewCount;
    for (int index = 0; index <= PreviewCount; ++index) {
        if (index == PreviewCount && extra > 1) {
            if (auto* more = dynamic_cast<SimpleUISlot*>(spawner->Spawn(TextPrefab.Get()))) {
                more->Clear();
                if (auto* text = more->TextModule()) text->SetTextValue("+" + std::to_string(extra));
            }
            break;
        }
        auto* item = dynamic_cast<SimpleUISlot*>(spawner->Spawn());
        if (!item) break;
        item->Clear();
        if (index < static_cast<int>(entries.size()))
            FillContentSlot(*item, entries[static_cast<std::size_t>(index)].item,
                            entries[static_cast<std::size_t>(index)].text);
    }
}

void ShopMenuUIController::FillContentSlot(SimpleUISlot& slot, const std::string& itemName, const std::string& text) {
    if (auto* label = slot.TextModule()) label->SetTextValue(text);
    SetIcon(slot, itemName);
    auto* hold = slot.Get<HoldUIModule>();
    if (!hold) return;
    std::int32_t id = 0;
    Game::Constants::BalanceConverter::TryFindId(itemName, id);
    const Engine::Ref<SimpleUISlot> held(&slot);
    // A hold comes later than the fill, so the slot is kept as a Ref and its position is read at
    // that moment, after any move by the layout. Both values of state are passed on, so the
    // receiver learns of the start and the end of the hold.
    hold->OnHoldState.Add(&slot, [held, id](bool state) {
        auto* s = held.Get();
        auto* bus = Game::Core::Development::Systems::RootEventManager();
        if (s && bus)
            bus->PushEvent(Game::UI::ItemInfoController::ShowItemInfo(id, state, s->GetTransform().Position()));
    });
}

// Without storePurchase the callback stays empty, which is how the panel is told to buy with coins
// or an ad.
void ShopMenuUIController::OpenConfirmation(const std::shared_ptr<ShopPivot>& pivot, bool storePurchase) {
    auto* panel = ConfirmationUiController.Get();
    if (!panel) {
        Engine::Debug::LogWarning("[ShopMenuUIController] No confirmation panel for " + std::to_string(pivot->ShopId),
                                  this);
        return;
    }
    ShopConfirmationUIController::BuyCallback callback;
    if (storePurchase)
        callback = [](SimpleUISlot*, const std::any& data) {
            // The pointer form of any_cast gives null for another type instead of throwing. The
            // data must hold exactly a std::shared_ptr<ShopPivot>; with anything else the click
            // does nothing.
            const auto* chosen = std::any_cast<std::shared_ptr<ShopPivot>>(&data);
            if (ShopController* shop = ShopController::Instance(); shop && chosen && *chosen) shop->Purchase(**chosen);
        };
    panel->AskConfirmation(pivot, callback);
}

// Templates -----------------------------------------------------------------------------------------

ShopMenuUIController::SimpleUISlot* ShopMenuUIController::CreateContentTemplate(Engine::SceneObject& parent,
                                                                                const std::string& name) {
    // Built from the inside out, first the image and text, then the modules, then the slot, so
    // each Reset runs with the parts below it in place.
    Engine::SceneObject* object = Engine::CreateChild(parent, name);
    Engine::CreateChild(*object, "Image")->AddComponent<Engine::Image>();
    AddText(*object, "Count");
    object->AddComponent<ImageUIModule>()->Reset();
    object->AddComponent<TextUIModule>()->Reset();
    object->AddComponent<HoldUIModule>();
    auto* slot = object->AddComponent<SimpleUISlot>();
    slot->Reset();
    object->SetActive(false);
    return slot;
}

// Unlike the content template, the text sits on the object itself and there is no HoldUIModule, so
// holding such a cell shows no item info.
ShopMenuUIController::SimpleUISlot* ShopMenuUIController::CreateTextTemplate(Engine::SceneObject& parent,
                                                                             const std::string& name) {
    Engine::SceneObject* object = Engine::CreateChild(parent, name);
    Engine::CreateChild(*object, "Image")->AddComponent<Engine::Image>();
    object->AddComponent<Engine::Text>();
    object->AddComponent<ImageUIModule>()->Reset();
    object->AddComponent<TextUIModule>()->Reset();
    auto* slot = object->AddComponent<SimpleUISlot>();
    slot->Reset();
    object->SetActive(false);
    return slot;
}

ShopMenuUIController::SimpleUISlot* ShopMenuUIController::CreateRowTemplate(Engine::SceneObject& parent,
                                                                            const std::string& name) {
    Engine::SceneObject* object = Engine::CreateChild(parent, name);
    // Alpha 0 paints nothing: the row carries an image for its ImageUIModule but stays invisible
    // behind its slots.
    object->AddComponent<Engine::Image>()->SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    Engine::SceneObject* label = Engine::CreateChild(*object, "Label");
    label->AddComponent<Engine::Text>();
    object->AddComponent<ImageUIModule>()->Reset();
    object->AddComponent<TextUIModule>()->Reset();
    // Kept out of the row's layout: the row's slots are its shown children.
    label->SetActive(false);
    auto* spawner = object->AddComponent<SlotSpawner>();
    spawner->_root = &object->GetTransform();
    // CreateSlots asks each row for this module to get the spawner of its slots; without it every
    // item of the row would be skipped.
    object->AddComponent<SpawnerUIModule>()->_slotSpawner = spawner;
    auto* slot = object->AddComponent<SimpleUISlot>();
    slot->Reset();
    object->SetActive(false);
    return slot;
}

// The views' fields are set by hand, because the object holds several texts and images and each
// view needs a particular one.
ShopMenuUIController::SimpleUISlot* ShopMenuUIController::CreateSlotTemplate(Engine::SceneObject& parent,
                                                                             const std::string& name) {
    Engine::SceneObject* object = Engine::CreateChild(parent, name);
    object->AddComponent<Engine::Image>();
    object->AddComponent<Engine::Button>();
    Engine::CreateChild(*object, "Image")->AddComponent<Engine::Image>();
    Engine::Text* title = AddText(*object, "Name");
    Engine::Text* description = AddText(*object, "Description");
    Engine::Text* count = AddText(*object, "Count");

    Engine::SceneObject* priceObject = Engine::CreateChild(*object, "Price");
    Engine::Text* priceText = priceObject->AddComponent<Engine::Text>();
    Engine::Image* coin = Engine::CreateChild(*priceObject, "Coin")->AddComponent<Engine::Image>();
    Engine::SceneObject* limitPanel = Engine::CreateChild(*object, "Limit");
    Engine::Text* limitCount = AddText(*limitPanel, "Count");
    Engine::SceneObject* ribbon = Engine::CreateChild(*object, "LimitRibbon");
    Engine::SceneObject* timerPanel = Engine::CreateChild(*object, "Timer");
    Engine::Text* timerText = AddText(*timerPanel, "Text");
    Engine::SceneObject* sale = Engine::CreateChild(*object, "Sale");
    Engine::SceneObject* content = Engine::CreateChild(*object, "Content");
    Engine::SceneObject* confirm = Engine::CreateChild(*object, "Confirm");

    auto* button = object->AddComponent<ButtonUIModule>();
    button->Reset();
    auto* image = object->AddComponent<ImageUIModule>();
    // The child named "Image" and not the image on the object itself, so SetIcon changes the icon
    // and leaves the slot's background alone.
    image->image = object->GetTransform().Find("Image")->Owner()->GetComponent<Engine::Image>();
    auto* name_ = object->AddComponent<TextUIModule>();
    name_->_text = title;
    object->AddComponent<DescriptionUIModule>()->Description = description;
    object->AddComponent<ShopCountView>()->_text = count;
    auto* price = object->AddComponent<ShopPriceView>();
    price->Price = priceText;
    price->CoinsImage = coin;
    auto* limit = object->AddComponent<ShopLimitationView>();
    limit->_limitPanel = limitPanel;
    limit->_limitRibbon = ribbon;
    limit->_limitCount = limitCount;
    auto* timer = object->AddComponent<ShopTimerView>();
    timer->Panel = timerPanel;
    timer->Text = timerText;
    auto* saleView = object->AddComponent<ShopSaleView>();
    saleView->_saleRibbon = Engine::CreateChild(*sale, "Ribbon");
    auto* contentSpawner = content->AddComponent<SlotSpawner>();
    contentSpawner->_root = &content->GetTransform();
    // The cell template hangs under the slot and not under Content, which keeps it apart from the
    // cells spawned below the spawner's root.
    contentSpawner->_prefab = CreateContentTemplate(*object, "ContentSlot");
    // Placed on Content, so that Owner() of this module is the preview area alone: switching it
    // off for a plain item leaves the rest of the slot visible.
    content->AddComponent<SpawnerUIModule>()->_slotSpawner = contentSpawner;
    confirm->AddComponent<ConfirmationUIModule>();

    auto* slot = object->AddComponent<SimpleUISlot>();
    // The name's text module comes before the count's: the slot's text is the name.
    slot->Reset();
    object->SetActive(false);
    return slot;
}
