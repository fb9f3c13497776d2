#pragma once
// The common part of the build mode's own selections (destroying, moving): a component that follows
// the build selector and keeps a handle to the selected T.
//
// - `SetSelectedObject(x)`: stored, then OnObjectSelected(IsActive()).
// - `IsActive()`: no placement is in progress and something is selected.
// - Enabled, it listens (SelectionFeed) through the virtual `ProcessObjectSelected` and
//   `OnPlacementState` (each subclass's named listener, which clears the selection); disabled, it stops.
#include "Game/Core/BuildSystem/BuildObjectComponent.h"
#include "Game/Core/BuildSystem/Replace/ISelector.h"
#include "Game/Core/BuildSystem/Replace/SelectionFeed.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Game::BuildSystem::Replace {

template <class T>
class BuildSelection : public Engine::Component, public ISelector<T> {
public:
    // scene data: the build selector (the hub's when not set)
    Engine::Ref<Game::BuildSystem::RaycastSelection> selector;

    T* SelectedObject() const override { return selected_.Get(); }
    Engine::Event<bool>& OnObjectSelected() override { return onObjectSelected_; }

    bool IsActive() const { return !HubIsPlacing() && selected_.Get() != nullptr; }
    Game::BuildSystem::ConstructController* ConstructController() const { return HubConstructController(); }

    void SetSelectedObject(T* value) {
        selected_ = value;
        onObjectSelected_.Raise(IsActive());
    }
    virtual void ProcessObjectSelected(BuildObjectComponent* part) = 0;
    virtual void OnPlacementState(PlacingDataPtr placing) = 0;

    void OnEnable() override {
        feed_.Listen(
            this, selector, [this](BuildObjectComponent* part) { ProcessObjectSelected(part); },
            [this](PlacingDataPtr placing) { OnPlacementState(std::move(placing)); });
    }
    void OnDisable() override { feed_.Stop(); }

private:
    Engine::Ref<T> selected_;
    Engine::Event<bool> onObjectSelected_;
    SelectionFeed feed_;
};

}  // namespace Game::BuildSystem::Replace
