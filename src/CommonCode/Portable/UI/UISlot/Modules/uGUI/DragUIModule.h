#pragma once
// Lets the slot's picture be dragged: while dragging it moves with the pointer above other UI (a
// sorting canvas of order 100), and at the end of the drag it goes back to where it started.
// The module's enabled flag is the drag permission.
#include <any>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "CommonCode/Portable/UI/UISlot/UIModule.h"

namespace Patterns::Portable::UI::UISlot::Modules::uGUI {

class DragUIModule : public UIModule,
                     public Engine::IDragHandler,
                     public Engine::IBeginDragHandler,
                     public Engine::IEndDragHandler {
public:
    using UIModule::Initialize;

    static constexpr int SortingOrder = 100;

    // Editor-set: the picture that is dragged.
    Engine::Ref<Engine::Image> _image;

    const std::any& Data() const { return _data; }
    // Allows dragging and stores what the drag carries.
    void InitializeDrag(std::any data);
    // Ends a drag in progress and forbids dragging.
    void Clear() override;

    Engine::Canvas* SortingCanvas() const { return _sortingCanvas.Get(); }
    Engine::SceneObject* DragObject() const { return dragObject_.Get(); }
    const std::optional<Engine::Vector3>& BeginPosition() const { return _beginPosition; }

    void OnCreate() override;
    void OnDisable() override { Clear(); }
    void OnDrag(Engine::PointerData& data) override;
    void OnBeginDrag(Engine::PointerData& data) override;
    void OnEndDrag(Engine::PointerData& data) override;
    void Reset() override;

private:
    bool IsActive() const { return Enabled(); }
    void SetIsActive(bool value) { SetEnabled(value); }
    Engine::Image* OwnerImage() const;
    void EndDrag();

    std::any _data;
    std::optional<Engine::Vector3> _beginPosition;
    Engine::Ref<Engine::Canvas> _sortingCanvas;
    Engine::Ref<Engine::SceneObject> dragObject_;
    bool clearing_ = false;
};

}  // namespace Patterns::Portable::UI::UISlot::Modules::uGUI
