#pragma once
// A screen or panel: shows and hides its target object (`panel`, else its own object), optionally
// through an activation animation on its own object, knows its parent view, and reports every state
// change also through the class-wide OnActivateHandler.
#include "Architecture/Core/View/UIView.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Architecture::Core::View {

class UIController : public UIView {
public:
    // The object that showing and hiding act on (set by the scene builder; Reset sets the own object).
    Engine::Ref<Engine::SceneObject> panel;

    // Raised by every controller's state change.
    static inline Engine::Event<UIController*, bool> OnActivateHandler;

    // The target exists and is active in the hierarchy.
    bool IsActive() const override;
    // `panel` when it is set and exists, else the own object.
    Engine::SceneObject* Target() const;
    UIControllerParent* Parent() const;

    void SetActive(bool state) override;
    void Enable() { SetActive(true); }
    void Disable() { SetActive(false); }

    // Authoring-time set-up (scene builders call it): `panel` becomes the own object.
    virtual void Reset();

protected:
    // The parent becomes the given one unless it is this view itself.
    void InjectParent(UIControllerParent* parent) override;
    // Looks up the activation animation on the own object.
    void Initialize() override;
    void SetActiveInternal(bool state) override;
    void StateChanged(bool state) override;

private:
    Engine::Ref<UIControllerParent> parent_;
    Engine::Ref<Engine::Component> animation_;
};

}  // namespace Architecture::Core::View
