#pragma once
#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// A button: a pointer click on an interactable, enabled button runs its click list.
class Button : public Selectable, public IPointerClickHandler {
public:
    // Wired calls (AddWired, counted by WiredCount) and run-time listeners (AddListener,
    // RemoveListener, RemoveAllListeners).
    ResponseList<>& OnClick() { return onClick_; }
    const ResponseList<>& OnClick() const { return onClick_; }
    // Runs the click list as code does, whatever the interactable state.
    void Click() { onClick_.Invoke(); }

    void OnPointerClick(PointerData& data) override;

private:
    ResponseList<> onClick_;
};

}  // namespace Engine
