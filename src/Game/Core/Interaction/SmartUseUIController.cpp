/*
 * Builds the ring from pooled segments and labels, steers it by stick or click, and gives
 * everything back in Clear(). The stick only moves the event system's selection, while a click
 * runs the chosen segment's button. The callback bound to that button during Initialize is the one
 * place here that starts a use. Handles to what was spawned are kept in two lists, and an empty
 * segment list makes stick and click do nothing.
 */
#include "Game/Core/Interaction/SmartUseUIController.h"

#include <cmath>
#include <limits>
#include <string>

#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "CommonCode/Portable/UI/UISlot/ImageFillUIModule.h"
#include "Game/Core/Interaction/InteractionController.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/EventSystem.h"

namespace Game::Interaction {

namespace {

// Compared with a squared length, so it stands for a stick deflection of 0.00001.
constexpr float kCentre = 1e-10f;
constexpr float kPi = 3.14159265358979f;

// Where the ring's layout puts entry i of n: clockwise from the top, `radius` from the centre.
Engine::Vector3 RingPosition(std::size_t i, std::size_t n, float radius) {
    // Sine for x and cosine for y start the circle at the top and run it clockwise. With n = 4 and
    // radius 150, entry 0 is at (0, 150), entry 1 at (150, 0) and entry 2 at (0, -150), up to
    // rounding.
    const float angle = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
    return Engine::Vector3(radius * std::sin(angle), radius * std::cos(angle), 0.0f);
}

// Index of the smallest distance, or -1 when there is none. A negative distance marks an entry to
// skip, and the strict comparison keeps the first of equals: -1, 5, 3, 3 gives index 2.
template <class Get>
int Nearest(std::size_t count, Get distance) {
    int best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < count; ++i)
        if (const float d = distance(i); d >= 0.0f && d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    return best;
}

}  // namespace

InteractionController* SmartUseUIController::Controller() const { return InteractionController::Instance(); }

void SmartUseUIController::Initialize(CompositeInteractionModule* module) {
    _module = module;
    if (!module) {
        SetActive(false);
        Clear();
        return;
    }
    const auto active = module->GetAllActive();
    if (!active || active->empty()) return;
    SetActive(true);
    Initialize(*active);
}

void SmartUseUIController::Initialize(const std::vector<InteractableModule*>& options) {
    // Runs before the early return, so an empty option list still removes the previous ring.
    Clear();
    auto* pool = Patterns::Pool::SmartPool::Instance();
    const std::size_t n = options.size();
    if (n == 0 || !pool) return;
    // Half of one segment's share of the circle: four options give a fill of 0.25, which is 90
    // degrees, and a turn of 45.
    const float angle = 180.0f / static_cast<float>(n);
    const float fill = 1.0f / static_cast<float>(n);
    // The callbacks capture handles instead of raw pointers, because the menu or the option may be
    // destroyed before the click comes.
    const Engine::Ref<SmartUseUIController> self(this);
    for (std::size_t i = 0; i < n; ++i) {
        const Engine::Ref<InteractableModule> option(options[i]);
        if (Slot* segment = pool->Spawn(_backgroundPrefab.Get())) {
            Engine::Transform& t = segment->GetTransform();
            t.SetParent(_backgroundsRoot.Get(), false);
            // Scale and position are local, so they are set once the parent is in place.
            t.SetLocalScale(Engine::Vector3(1, 1, 1));
            t.SetLocalPosition(RingPosition(i, n, _range));
            if (auto* image = segment->ImageModule(); image && image->Image())
                image->Image()->GetTransform().SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, angle));
            if (auto* filler =
                    segment->Owner()->GetComponentInChildren<Patterns::Portable::UI::UISlot::ImageFillUIModule>(true))
                filler->SetFill(fill);
            // The callback carries its option, not an index, so it stays right even if a failed
            // spawn leaves _spawnedButtons shorter than the options. It hides the menu without
            // calling Clear() itself.
            if (auto* button = segment->ButtonModule())
                button->SetCallback([self, option](Slot*, const std::any&) {
                    if (SmartUseUIController* menu = self.Get()) menu->SetActive(false);
                    auto* controller = InteractionController::Instance();
                    if (controller && option) controller->UseController().Interact(option.Get());
                });
            _spawnedButtons.emplace_back(segment);
        }
        if (Label* label = pool->Spawn(_optionPrefab.Get())) {
            Engine::Transform& t = label->GetTransform();
            t.SetParent(_optionsRoot.Get(), false);
            t.SetLocalScale(Engine::Vector3(1, 1, 1));
            t.SetLocalPosition(RingPosition(i, n, _range));
            label->SetTextValue(option ? option->MenuName() : std::string());
            _spawnedTexts.emplace_back(label);
        }
    }
}

void SmartUseUIController::UpdateByInput(float x, float y, float z) {
    if (_spawnedButtons.empty()) return;
    const Engine::Vector3 input(x, y, z);
    UpdatePointerPosition(input * _range);
    int chosen = -1;
    // The raw input is compared with positions _range away from the centre. As the segments are
    // equally far out, the nearest one is the one closest in direction. With four segments at 150,
    // input (1, 0.2, 0) has squared distance 22201.04 to the right one and 22441.04 to the top
    // one, so the right one wins.
    if (input.SqrMagnitude() >= kCentre)
        chosen = Nearest(_spawnedButtons.size(), [&](std::size_t i) {
            Slot* slot = _spawnedButtons[i].Get();
            return slot ? (slot->GetTransform().LocalPosition() - input).Magnitude() : -1.0f;
        });
    // The new segment is selected before the others are deselected. SetSelected(false) clears the
    // selection only from the button that holds it, so the loop does not undo this choice. With
    // the stick centred, chosen is -1 and the loop deselects all segments.
    if (chosen >= 0) SetSelected(*_spawnedButtons[static_cast<std::size_t>(chosen)].Get(), true);
    for (std::size_t i = 0; i < _spawnedButtons.size(); ++i)
        if (Slot* slot = _spawnedButtons[i].Get(); slot && static_cast<int>(i) != chosen) SetSelected(*slot, false);
}

Engine::Vector3 SmartUseUIController::GetPointerPosition() const {
    const Engine::Transform* pointer = _pointerTransform.Get();
    return pointer ? pointer->LocalPosition() : Engine::Vector3();
}

void SmartUseUIController::UpdatePointerPosition(const Engine::Vector3& position) {
    Engine::Transform* pointer = _pointerTransform.Get();
    if (!pointer) return;
    if (Engine::SceneObject* object = pointer->Owner()) object->SetActive(true);
    pointer->SetLocalPosition(position);
}

void SmartUseUIController::ClickActiveButton(const Engine::Vector3& position) {
    if (_spawnedButtons.empty()) return;
    const Engine::Transform* root = _backgroundsRoot.Get();
    // Without a root the position is taken as a world position already.
    const Engine::Vector3 world = root ? root->TransformPoint(position) : position;
    const int chosen = Nearest(_spawnedButtons.size(), [&](std::size_t i) {
        Slot* slot = _spawnedButtons[i].Get();
        return slot ? (slot->GetTransform().Position() - world).Magnitude() : -1.0f;
    });
    if (chosen < 0) return;
    // Nearest skips destroyed segments, so the chosen handle resolves here.
    if (auto* button = _spawnedButtons[static_cast<std::size_t>(chosen)]->ButtonModule()) button->Click();
}

void SmartUseUIController::ClickAndDisable(const Engine::Vector3& position) {
    ClickActiveButton(position);
    // The button's callback has hidden the menu already if one ran; this covers a click that found
    // no segment or button.
    SetActive(false);
    Clear();
}

void SmartUseUIController::Clear() {
    // Without a pool the selection is still dropped and the lists are still emptied; only the
    // despawning is left out.
    auto* pool = Patterns::Pool::SmartPool::HasInstance() ? Patterns::Pool::SmartPool::Instance() : nullptr;
    for (const auto& segment : _spawnedButtons)
        if (Slot* slot = segment.Get()) {
            // Deselected before it goes back, or the event system would keep pointing at a button
            // in the pool.
            SetSelected(*slot, false);
            if (pool) pool->Despawn(slot);
        }
    _spawnedButtons.clear();
    for (const auto& text : _spawnedTexts)
        if (Label* label = text.Get(); label && pool) pool->Despawn(label);
    _spawnedTexts.clear();
    // UpdatePointerPosition also activates the pointer's object, so the deactivation has to come
    // after it.
    UpdatePointerPosition(Engine::Vector3());
    if (Engine::Transform* pointer = _pointerTransform.Get())
        if (Engine::SceneObject* object = pointer->Owner()) object->SetActive(false);
}

// Looks up the event system's selected object among the segments' buttons, so a selection
// elsewhere in the UI gives null.
SmartUseUIController::Slot* SmartUseUIController::SelectedButton() const {
    auto* events = Engine::EventSystem::Current();
    Engine::SceneObject* selected = events ? events->SelectedObject() : nullptr;
    if (!selected) return nullptr;
    for (const auto& segment : _spawnedButtons)
        if (Slot* slot = segment.Get()) {
            auto* button = slot->ButtonModule() ? slot->ButtonModule()->Button() : nullptr;
            if (button && button->Owner() == selected) return slot;
        }
    return nullptr;
}

void SmartUseUIController::SetSelected(Slot& slot, bool selected) {
    auto* button = slot.ButtonModule() ? slot.ButtonModule()->Button() : nullptr;
    if (!button) return;
    if (selected) {
        button->Select();
        return;
    }
    // Clears the selection only if this button holds it, leaving one made on another segment or
    // elsewhere in the UI alone.
    if (auto* events = Engine::EventSystem::Current(); events && events->SelectedObject() == button->Owner())
        events->SetSelectedObject(nullptr);
}

ENGINE_TYPE(SmartUseUIController, "Game.Interaction.SmartUseUIController")
    .Base<Architecture::Core::View::UIController>();

}  // namespace Game::Interaction
