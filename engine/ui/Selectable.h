#pragma once
// Base of the widgets a pointer can operate: the interactable flag, the transition and its target
// graphic, and the hover / pressed / selected state.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

enum class SelectableTransition { None, ColorTint, SpriteSwap, Animation };

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    // The own flag, and every canvas group above allows interaction.
    bool IsInteractable() const;

    SelectableTransition Transition() const { return transition_; }
    void SetTransition(SelectableTransition t) { transition_ = t; }
    Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* g) { targetGraphic_ = g; }

    bool IsPressed() const { return pressed_; }
    bool IsHovered() const { return hovered_; }
    // Selection lives in the current event system; without one these do nothing / answer false.
    void Select();
    bool IsSelected() const;

    void OnPointerDown(PointerData& data) override;
    void OnPointerUp(PointerData& data) override;
    void OnPointerEnter(PointerData& data) override;
    void OnPointerExit(PointerData& data) override;
    void OnDisable() override;

private:
    bool interactable_ = true;
    SelectableTransition transition_ = SelectableTransition::ColorTint;
    Ref<Graphic> targetGraphic_;
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace Engine
