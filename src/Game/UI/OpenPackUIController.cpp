/*
 * Runs a lootbox roll from the filled strip to the handed-out item. Initialize spawns the slots,
 * each carrying its result as click data, and BeginRoll stores the drawn result and its record
 * before the slide starts. Slide then moves the strip until a slot matching that winner reaches
 * the marker, so the animation only displays a draw already made. Finish offers the two hand-out
 * buttons, and Collect clears the record and initializes the panel again with the same box. The
 * state gates these steps: a roll needs Default, and SetActive is ignored in any other state.
 */
#include "Game/UI/OpenPackUIController.h"

#include <cmath>
#include <stdexcept>

#include "CommonCode/Patterns/Base.h"
#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Core/DataBase/Classes/ItemRecord.h"
#include "Game/UI/InventoryUIController.h"
#include "Game/Core/Storage/Inbox/InboxStorageController.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Lootbox/LootboxController.h"
#include "engine/camera/Screen.h"
#include "engine/log/Debug.h"
#include "engine/text/Invariant.h"
#include "engine/routines/Waits.h"
#include "engine/scenes/Templates.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectUtility.h"

namespace Game::UI {

using Patterns::Portable::UI::UISlot::ButtonUIModule;

namespace {
// Positions among the card's button modules, as counted by Button(). CreateCard builds its buttons
// in this same order.
constexpr int kOpen = 0, kInbox = 1, kInventory = 2;

// The item's sprite, or the placeholder of its name that the inventory shows too.
std::shared_ptr<Engine::Sprite> SpriteOf(std::int32_t id) {
    const auto name = Game::Constants::BalanceConverter::ToName(id);
    return name ? InventoryUIController::IconOf(*name) : nullptr;
}

// Matches by pointer or by equal id and count, so two separate results that give the same item in
// the same amount are interchangeable as stopping places. Click data of another type, or none,
// gives a null cast and no match.
bool Shows(const std::any& data, const OpenPackUIController::LootItemPtr& item) {
    const auto* shown = std::any_cast<OpenPackUIController::LootItemPtr>(&data);
    if (!shown || !*shown || !item) return false;
    return *shown == item || ((*shown)->ResultId() == item->ResultId() && (*shown)->ItemCount() == item->ItemCount());
}

// The strip is as wide as its slots laid out in a row (a row layout's padding and spacing included).
void FitWidth(Engine::Transform& root, const std::vector<Engine::Transform*>& slots) {
    float width = 0.0f;
    float spacing = 0.0f;
    if (auto* row = root.Owner()->GetComponent<Engine::HorizontalLayoutGroup>()) {
        width = row->Padding().left + row->Padding().right;
        spacing = row->Spacing();
    }
    // Spacing is added before each slot except the first. Three slots of 100 with padding 5 + 5
    // and spacing 10 give 10 + 100 + 110 + 110 = 330. Slide derives its wrap point from this
    // width, so it has to cover the whole row.
    for (std::size_t i = 0; i < slots.size(); ++i) width += slots[i]->RectWidth() + (i ? spacing : 0.0f);
    root.SetSizeDelta({width, root.SizeDelta().y});
    // Placed now, so the first frame shows the new strip in order.
    if (auto* group = root.Owner()->GetComponent<Engine::LayoutGroup>(); group && group->IsActiveAndEnabled())
        group->Layout();
}
}  // namespace

OpenPackUIController::SimpleUISlot* OpenPackUIController::CreateSlotTemplate(Engine::SceneObject& parent) {
    Engine::SceneObject* object = Engine::CreateChild(parent, "PackSlot");
    object->AddComponent<Engine::Image>();
    object->AddComponent<Engine::Button>();
    Engine::CreateChild(*object, "Count")->AddComponent<Engine::Text>();
    object->AddComponent<ButtonUIModule>()->Reset();
    object->AddComponent<Patterns::Portable::UI::UISlot::ImageUIModule>()->Reset();
    object->AddComponent<Patterns::Portable::UI::UISlot::TextUIModule>()->Reset();
    auto* slot = object->AddComponent<SimpleUISlot>();
    slot->Reset();
    object->SetActive(false);
    return slot;
}

OpenPackUIController::SimpleUISlot* OpenPackUIController::CreateCard(Engine::SceneObject& parent) {
    Engine::SceneObject* card = Engine::CreateChild(parent, "Card");
    Engine::SceneObject* name = Engine::CreateChild(*card, "Name");
    name->AddComponent<Engine::Text>();
    name->AddComponent<Patterns::Portable::UI::UISlot::TextUIModule>()->Reset();
    Engine::SceneObject* icon = Engine::CreateChild(*card, "Image");
    icon->AddComponent<Engine::Image>();
    icon->AddComponent<Patterns::Portable::UI::UISlot::ImageUIModule>()->Reset();
    for (const char* label : {"Open", "Inbox", "Inventory"}) {
        Engine::SceneObject* object = Engine::CreateChild(*card, label);
        object->AddComponent<Engine::Image>();
        object->AddComponent<Engine::Button>();
        Engine::CreateChild(*object, "Text")->AddComponent<Engine::Text>()->SetText(label);
        object->AddComponent<ButtonUIModule>()->Reset();
    }
    auto* slot = card->AddComponent<SimpleUISlot>();
    slot->Reset();
    return slot;
}

float OpenPackUIController::WorldX(const Engine::Transform& t) { return Engine::RectUtility::ScreenCenter(t).x; }

void OpenPackUIController::SetCount(std::int32_t count) {
    if (auto* shown = CountText.Get()) shown->SetText("x" + std::to_string(count));
}

void OpenPackUIController::SetCount(const ItemRecordPtr& record) { SetCount(record ? record->Count() : 0); }

// Counts button modules only, so text and image modules on the card do not shift the index: with
// modules text, image, button, button, index 1 is the last one. Null when there is no card or too
// few buttons, which callers must check.
ButtonUIModule* OpenPackUIController::Button(int index) const {
    auto* card = view.Get();
    if (!card) return nullptr;
    int seen = 0;
    for (auto* module : card->Modules())
        if (auto* button = dynamic_cast<ButtonUIModule*>(module); button && seen++ == index) return button;
    return nullptr;
}

void OpenPackUIController::ShowButton(int index, bool shown) {
    if (auto* button = Button(index)) button->Owner()->SetActive(shown);
}

void OpenPackUIController::SetCardText(const std::string& name) {
    if (auto* card = view.Get(); card && card->TextModule() && card->TextModule()->TextComponent())
        card->TextModule()->TextComponent()->SetText(Patterns::Base::InsertSymbol(name, " "));
}

void OpenPackUIController::SetState(State state) {
    switch (state) {
        case State::Default:
            ShowButton(kOpen, true);
            if (auto* open = Button(kOpen)) open->SetCallback([this](SimpleUISlot*, const std::any&) { StartOpen(); });
            break;
        case State::Progress:
        case State::Finished: ShowButton(kOpen, false); break;
        // Thrown before _state is written, so an invalid value leaves the panel in its previous
        // state.
        default: throw std::out_of_range("OpenPackUIController state " + std::to_string(static_cast<int>(state)));
    }
    _state = state;
    ShowButton(kInbox, state == State::Finished);
    ShowButton(kInventory, state == State::Finished);
}

void OpenPackUIController::SetActive(bool state) {
    // Outside Default the call is dropped, so the panel cannot be hidden this way during a roll or
    // before its item is handed out.
    if (_state != State::Default) return;
    UIController::SetActive(state);
    if (auto* shown = scrollView.Get()) shown->SetActive(state);
    if (auto* animation = anim.Get()) animation->SetEnabled(state);
    if (auto* shown = text.Get()) shown->SetActive(state);
}

void OpenPackUIController::Initialize(std::shared_ptr<Game::ILootbox> lootbox) {
    SetActive(true);
    ShowButton(kOpen, true);
    if (auto* open = Button(kOpen)) open->SetCallback([this](SimpleUISlot*, const std::any&) { StartOpen(); });
    ShowButton(kInbox, false);
    ShowButton(kInventory, false);
    Owner()->SetActive(lootbox != nullptr);
    if (!lootbox) {
        Engine::Debug::Log("Pack not found;", this);
        return;
    }
    SetCardText(lootbox->Name());
    if (auto* card = view.Get(); card && card->ImageModule()) card->ImageModule()->SetSprite(SpriteOf(lootbox->Id()));

    auto* pool = Patterns::Pool::SmartPool::Instance();
    // Slots return to the pool before their references are dropped, so neither Slots() nor
    // FindLocalPosition can meet a slot of the previous strip.
    if (auto* strip = root.Get()) pool->DespawnAll(strip);
    _uiSlots.clear();
    _stopped = nullptr;
    // The box arrives by value, so Collect can pass ActiveBalances itself. After the move the
    // parameter is empty and the code below has to read the member.
    ActiveBalances = std::move(lootbox);

    const auto results = ActiveBalances->Results();
    if (results.empty()) {
        // Nothing could ever fill the strip: the box is shown, but it cannot be rolled.
        Engine::Debug::LogError("[OpenPackUIController] No results: " + ActiveBalances->Name(), this);
        return;
    }
    auto* strip = root.Get();
    auto* slotTemplate = simpleUiSlot.Get();
    if (!strip || !slotTemplate) return;
    std::vector<Engine::Transform*> placed;
    // The size is tested only between full passes over the results, so each result appears equally
    // often: 5 results give 5, 10, then 15 slots, and a single result gives 12. An empty list
    // would never end this loop, hence the return above.
    while (_uiSlots.size() < MinStrip) {
        for (const auto& result : results) {
            Engine::SceneObject* copy = pool->Spawn(slotTemplate->Owner(), strip, Engine::Vector3(1, 1, 1));
            auto* slot = copy ? copy->GetComponent<SimpleUISlot>() : nullptr;
            if (!slot) return;
            // A pooled copy may come back at another place among its siblings; moving it last
            // keeps the row in the same order as _uiSlots.
            slot->GetTransform().SetAsLastSibling();
            slot->Clear();
            if (auto* image = slot->ImageModule()) image->SetSprite(SpriteOf(result->ResultId()));
            // This is what FindLocalPosition compares with the winner; a slot without it can never
            // be a stopping place.
            if (auto* button = slot->ButtonModule()) button->clickData = result;
            _uiSlots.emplace_back(slot);
            placed.push_back(&slot->GetTransform());
        }
    }
    FitWidth(*strip, placed);
}

std::vector<OpenPackUIController::SimpleUISlot*> OpenPackUIController::Slots() const {
    std::vector<SimpleUISlot*> out;
    for (const auto& slot : _uiSlots)
        if (auto* shown = slot.Get()) out.push_back(shown);
    return out;
}

// A pending _result blocks a new roll, so a drawn item cannot be overwritten before Collect hands
// it out. The active record must also still hold at least one box.
bool OpenPackUIController::CanRoll() const {
    auto* controller = Game::LootboxController::Instance();
    return controller && ActiveBalances && !ActiveBalances->Results().empty() && !_result && _state == State::Default &&
           !IsRolling() && controller->ActiveRecord && controller->ActiveRecord->Count() > 0;
}

OpenPackUIController::ItemRecordPtr OpenPackUIController::BeginRoll(const LootItemPtr& pick) {
    auto* controller = Game::LootboxController::Instance();
    if (!pick || !controller) return nullptr;
    ItemRecordPtr result =
        Game::DataBase::Classes::ItemRecord::Builder::CreateRecord(pick->ResultId(), pick->ItemCount());
    // Begin has to accept before any member changes, so a refusal leaves the panel ready for
    // another try.
    if (!controller->Begin(controller->ActiveRecord, result)) return nullptr;
    _result = result;
    _winner = pick;
    _laps = 0;
    _stopped = nullptr;
    SetState(State::Progress);
    return _result;
}

void OpenPackUIController::StartSlide() { _slide = Engine::StartRoutine(this, Slide()); }

float OpenPackUIController::LocalX() const {
    const auto* strip = root.Get();
    return strip ? strip->AnchoredPosition().x : 0.0f;
}

void OpenPackUIController::SetLocalX(float x) {
    if (auto* strip = root.Get()) strip->SetAnchoredPosition({x, 0.0f});
}

void OpenPackUIController::MoveLeft(float world) {
    auto* strip = root.Get();
    if (!strip) return;
    // World distances are divided by the combined scale of the canvas and the strip's parent. At a
    // total scale of 2, a world step of 10 moves the strip 5 local units. A scale of zero or less
    // is replaced by 1, which avoids dividing by zero or moving the wrong way.
    float pixelsPerUnit = 1.0f;
    if (const auto* canvas = Engine::RectUtility::FindCanvas(*strip); canvas && canvas->IsScreenSpace())
        pixelsPerUnit = canvas->ScaleFactor();
    if (strip->Parent()) pixelsPerUnit *= Engine::RectUtility::CanvasScale(*strip->Parent()).x;
    if (pixelsPerUnit <= 0.0f) pixelsPerUnit = 1.0f;
    SetLocalX(LocalX() - world / pixelsPerUnit);
}

Engine::Routine OpenPackUIController::Slide() {
    if (!root || !targetDot) {
        Engine::Debug::LogError("[OpenPackUIController] No strip or marker to slide", this);
        Finish(nullptr);
        co_return;
    }
    // Fast laps.
    while (_laps < _slideTimes) {
        // Scaled by frame time and screen width: at 0.02 s, speed 5 and a width of 1920 the strip
        // moves 192 world units in the frame.
        MoveLeft(Engine::Time::Delta() * _slideSpeed.Value() * static_cast<float>(Engine::Screen::Width()));
        // Half the strip plus the offset marks the end of a lap. With a width of 1200 and an
        // offset of 280 the strip wraps once x is below -880 and restarts at -280.
        if (LocalX() < -(root->RectWidth() / 2.0f) - slotOffset) {
            SetLocalX(-slotOffset);
            ++_laps;
        }
        co_await Engine::NextFrame{};
    }
    // The approach onto a slot showing the winner.
    SimpleUISlot* target = FindLocalPosition(_winner, WorldX(*root));
    if (!target) {
        Engine::Debug::LogError("Cant Slide", this);
    } else {
        Engine::Ref<SimpleUISlot> slot(target);
        for (;;) {
            // The references are tested again after each frame, since the slot, strip or marker
            // may be destroyed while the routine waits.
            if (!slot || !root || !targetDot) break;
            const float d = std::fabs(WorldX(slot->GetTransform()) - WorldX(*targetDot));
            if (d <= StopDistance) break;
            // The step shrinks with the distance: at speed 5, d = 200 gives 5 (capped from 8), d =
            // 100 gives 4 and d = 30 gives 1.2. While d is above 25 the step stays above 1, so the
            // strip does not stall. Even at FastSpeed a step of 15 cannot jump over the stopping
            // zone, which is 50 wide.
            MoveLeft(std::min(d / StopDistance, _slideSpeed.Value()));
            if (LocalX() < -(root->RectWidth() / 2.0f) - slotOffset) {
                SetLocalX(0.0f);
                ++_laps;
                DebugPosition();
            }
            // Only laps beyond the fast ones count: with _slideTimes at 5, the approach gives up
            // when _laps reaches 9.
            if (_laps - _slideTimes >= ExtraLaps) {
                Engine::Debug::LogError("Cant Slide", this);
                break;
            }
            co_await Engine::NextFrame{};
        }
        target = slot.Get();
    }
    Finish(target);
}

// Also runs with a null slot, when no stopping place was found. Only the tween is skipped then;
// the item was drawn beforehand and can still be collected.
void OpenPackUIController::Finish(SimpleUISlot* slot) {
    _stopped = slot;
    if (slot) Engine::Tweens::Scale(&slot->GetTransform(), {1.5f, 1.5f, 1.5f}, {1.0f, 1.0f, 1.0f}, 0.5f);
    SetState(State::Finished);
    if (_result) SetCardText(Game::Constants::BalanceConverter::ToName(_result->Id()).value_or(_result->Name()));
    _slideSpeed.SetValue(_slideSpeed.MinValue());
    if (auto* inbox = Button(kInbox)) inbox->SetCallback([this](SimpleUISlot*, const std::any&) { Collect(false); });
    if (auto* inventory = Button(kInventory)) {
        inventory->SetCallback([this](SimpleUISlot*, const std::any&) { Collect(true); });
        auto storage = Game::Inventory::PlayerStorageManager::InventoryStorage();
        // Without an inventory storage, or with one that cannot take the record, the button stays
        // visible but disabled, leaving the inbox as the choice.
        inventory->SetInteractable(storage && _result && storage->CanAdd(_result));
    }
    // This runs inside the slide routine itself, so the handle is simply dropped instead of being
    // stopped.
    _slide = {};
}

void OpenPackUIController::Collect(bool toInventory) {
    auto* controller = Game::LootboxController::Instance();
    if (!_result || !controller) return;
    Engine::StopRoutine(_slide);
    std::shared_ptr<Game::Inventory::ItemStorage> target;
    if (toInventory) {
        auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorage();
        // Asked again here because the inventory may have changed since Finish set the button. If
        // it no longer fits, the item goes to the inbox.
        if (inventory && inventory->CanAdd(_result)) target = inventory;
    }
    if (!target)
        if (auto* inbox = Game::InboxStorageController::Instance()) target = inbox->InboxStorage();
    // The member is emptied before the hand-out, so a second Collect, even one triggered from
    // within controller->Finish, returns at the first check.
    const ItemRecordPtr result = std::move(_result);
    _result = nullptr;
    controller->Finish(result, target);
    // Default has to come first, because Initialize calls SetActive, which does nothing in
    // Finished.
    SetState(State::Default);
    Initialize(ActiveBalances);
}

OpenPackUIController::SimpleUISlot* OpenPackUIController::FindLocalPosition(const LootItemPtr& item, float x) {
    // Results repeat along the strip: with 5 results in 15 slots, the first one sits at 0, 5 and
    // 10, and the search from 2 can still choose 5 or 10. Slots at or left of x are skipped
    // because the strip moves left and has already carried them past.
    for (std::size_t i = 2; i < _uiSlots.size(); ++i) {
        SimpleUISlot* slot = _uiSlots[i].Get();
        auto* button = slot ? slot->ButtonModule() : nullptr;
        if (!button || !Shows(button->clickData, item)) continue;
        const float at = WorldX(slot->GetTransform());
        if (at <= x) continue;
        Engine::Debug::Log("Data found I:" + std::to_string(i) + " P:" + slot->GetTransform().Position().ToString() +
                               " " + Engine::Invariant::FormatFloat(x) + " " + std::to_string(item->ResultId()),
                           this);
        return slot;
    }
    return nullptr;
}

void OpenPackUIController::DebugPosition() {
    if (auto* strip = root.Get())
        Engine::Debug::Log("[OpenPackUIController] strip at " + strip->AnchoredPosition().ToString(), this);
}

void OpenPackUIController::OnEnable() {
    UIController::OnEnable();
    beginRoll_ = Game::LootboxController::OnBeginRoll().Add(this, [this] { ShowButton(kOpen, false); });
    recordChanged_ =
        Game::LootboxController::OnRecordChanged().Add(this, [this](const ItemRecordPtr& record) { SetCount(record); });
    // A roll whose routine stopped with the panel (its canvas hidden) goes on where it was.
    if (_state == State::Progress && _result && !IsRolling()) StartSlide();
}

void OpenPackUIController::OnDisable() {
    // These events are reached through static accessors and their callbacks capture this, so both
    // tokens must be removed when the panel is disabled.
    Game::LootboxController::OnBeginRoll().Remove(beginRoll_);
    Game::LootboxController::OnRecordChanged().Remove(recordChanged_);
    UIController::OnDisable();
}

}  // namespace Game::UI
