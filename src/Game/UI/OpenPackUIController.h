#pragma once
// The lootbox roulette panel of the shop canvas: the box's card, a strip of result slots under a fixed
// marker, the roll and the hand-out. LootboxController opens it (Initialize after setting the count).
//
// - Initialize(box): shows the panel; button 0 ("open") shown with StartOpen, buttons 1 (inbox) and
//   2 (inventory) hidden; the panel's object is active only with a box ("Pack not found;" without).
//   Card text = the box name with a space before each capital, card image = the box's item sprite;
//   the strip's slots go back to the pool, then copies of `simpleUiSlot` are spawned under `root`,
//   one per result in order, until there are at least MinStrip (each: the result's sprite in white,
//   no callback, the result as click data). A box without results logs
//   "[OpenPackUIController] No results: " + its name and gets no strip (and no roll).
// - State(): Default shows button 0; Progress and Finished hide it; buttons 1 and 2 show exactly in
//   Finished. Any other value throws std::out_of_range.
// - SetActive(state): ignored unless the state is Default.
// - StartOpen(): nothing at a count of 0 or less, outside Default, while a roll runs or without a
//   strip; else the roll: the winner is drawn (PickRandom) and LootboxController::Begin takes the box
//   unit and keeps the winner in the inbox at once (so a run that ends mid-roll loses nothing); then
//   Progress and the slide routine: _slideTimes fast laps of frame time x speed x screen width, then
//   the approach to the first slot right of the strip showing the winner (FindLocalPosition) at
//   min(d / 25, speed) a frame while d > 25; after 4 extra laps, or with no such slot, the error
//   "Cant Slide" and the finish as usual. Finish: the slot's scale tween 1.5 -> 1 over 0.5 s,
//   Finished, the won item's name on the card, speed back to 5, button 1 hands out to the inbox,
//   button 2 to the inventory (interactable only when it can take the record).
// - Collect(toInventory): the hand-out through LootboxController::Finish (the inventory only when it
//   can take the record whole, else the inbox), then Default and Initialize(ActiveBalances) again.
//   The count text changes only through OnRecordChanged, raised there.
// - IsRolling(): whether the slide routine runs (the screens' IsActive() keeps meaning "shown").
// - A roll whose routine was stopped (the panel hidden with its canvas) resumes when it shows again.
#include <cstdint>
#include <memory>
#include <vector>

#include "Architecture/Core/View/UIController.h"
#include "CommonCode/Patterns/RangedFloat/RangedFloatValue.h"
#include "CommonCode/Portable/Extensions/Selection/SelectionExtension.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "Game/Lootbox/Data/ILootbox.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/random/RandomGenerator.h"
#include "engine/routines/Routine.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace Game::UI {

class OpenPackUIController : public Architecture::Core::View::UIController {
public:
    using ItemRecordPtr = Game::Inventory::ItemRecordPtr;
    using SimpleUISlot = Patterns::Portable::UI::UISlot::SimpleUISlot;
    using LootItemPtr = std::shared_ptr<Game::ILootItem>;
    enum class State { Default = 0, Progress = 1, Finished = 2 };
    static constexpr std::size_t MinStrip = 12;
    static constexpr float StopDistance = 25.0f;  // world units between the slot and the marker
    static constexpr int ExtraLaps = 4;
    static constexpr float FastSpeed = 15.0f;

    // Set in the scene.
    Engine::Ref<SimpleUISlot> view;  // the card: text, image, buttons 0 open, 1 inbox, 2 inventory
    Engine::Ref<Engine::SceneObject> scrollView;
    Engine::Ref<Engine::Component> anim;
    Engine::Ref<Engine::SceneObject> text;
    Engine::Ref<Engine::Transform> root;       // the strip that moves
    Engine::Ref<Engine::Transform> targetDot;  // the fixed marker
    Engine::Ref<SimpleUISlot> simpleUiSlot;    // strip slot template
    Engine::Ref<Engine::Text> CountText;
    float slotOffset = 280.0f;
    int _slideTimes = 5;

    std::shared_ptr<Game::ILootbox> ActiveBalances;

    void Initialize(std::shared_ptr<Game::ILootbox> lootbox);
    State GetState() const { return _state; }
    void SetState(State state);
    void SetActive(bool state) override;

    void StartOpen() {
        Engine::RandomGenerator random;
        StartOpen(random);
    }
    template <class R>
    void StartOpen(R& random) {
        if (CanRoll() && Roll(random)) StartSlide();
    }
    void AddSpeed() { _slideSpeed.SetValue(FastSpeed); }
    float Speed() const { return _slideSpeed.Value(); }
    bool IsRolling() const { return _slide.IsRunning(); }
    int Laps() const { return _laps; }

    LootItemPtr PickRandom() {
        Engine::RandomGenerator random;
        return PickRandom(random);
    }
    template <class R>
    LootItemPtr PickRandom(R& random) {
        if (!ActiveBalances) return nullptr;
        std::vector<std::shared_ptr<Extensions::Selection::SelectionExtension::ISelectable>> weighted;
        for (const auto& item : ActiveBalances->Results())
            weighted.push_back(std::dynamic_pointer_cast<Extensions::Selection::SelectionExtension::ISelectable>(item));
        return std::dynamic_pointer_cast<Game::ILootItem>(
            Extensions::Selection::SelectionExtension::One(weighted, random));
    }
    // The first strip slot from index 2 on that shows the item and lies right of world x; none: null.
    SimpleUISlot* FindLocalPosition(const LootItemPtr& item, float x);
    void SetCount(std::int32_t count);
    void SetCount(const ItemRecordPtr& record);
    void DebugPosition();

    // The strip's slots in order, and the slot the last roll stopped on (none after "Cant Slide").
    std::vector<SimpleUISlot*> Slots() const;
    SimpleUISlot* Stopped() const { return _stopped.Get(); }
    const LootItemPtr& Winner() const { return _winner; }
    // The drawn record, waiting in the inbox for the hand-out; null while none waits.
    const ItemRecordPtr& Result() const { return _result; }

    // The roll's first step, without the animation: draws the winner and has LootboxController::Begin
    // take the box unit; the state becomes Progress. Null (nothing changed) when refused.
    template <class R>
    ItemRecordPtr Roll(R& random) {
        if (!CanRoll()) return nullptr;
        return BeginRoll(PickRandom(random));
    }
    bool CanRoll() const;
    void Collect(bool toInventory);

    // Authoring: a strip slot template (image, button and an empty count text) and the card (name text, icon and
    // the buttons "Open", "Inbox", "Inventory" in that order) under `parent`; the template is inactive.
    static SimpleUISlot* CreateSlotTemplate(Engine::SceneObject& parent);
    static SimpleUISlot* CreateCard(Engine::SceneObject& parent);

    // World x of a strip transform (screen pixels on a screen-space canvas).
    static float WorldX(const Engine::Transform& t);

    void OnEnable() override;
    void OnDisable() override;

protected:
    using UIController::Initialize;

private:
    ItemRecordPtr BeginRoll(const LootItemPtr& pick);
    void StartSlide();
    Engine::Routine Slide();
    // Moves the strip left by world units; the local step is the world step over the canvas scale.
    void MoveLeft(float world);
    float LocalX() const;
    void SetLocalX(float x);
    void Finish(SimpleUISlot* slot);
    void ShowButton(int index, bool shown);
    Patterns::Portable::UI::UISlot::ButtonUIModule* Button(int index) const;
    void SetCardText(const std::string& name);

    State _state = State::Default;
    std::vector<Engine::Ref<SimpleUISlot>> _uiSlots;
    Patterns::RangedFloat::RangedFloatValue _slideSpeed{5.0f, 25.0f, 5.0f};
    Engine::RoutineHandle _slide;
    int _laps = 0;
    LootItemPtr _winner;
    ItemRecordPtr _result;
    Engine::Ref<SimpleUISlot> _stopped;
    Engine::EventToken beginRoll_;
    Engine::EventToken recordChanged_;
};

ENGINE_ENUM_AS(OpenPackUIControllerState, OpenPackUIController::State, "Game.UI.OpenPackUIController+State", Default,
               Progress, Finished);

}  // namespace Game::UI
