/*
 * InitializeDrag enables the module and stores the data. OnBeginDrag then gives the image a
 * sorting canvas and records its position, OnDrag moves it, and both OnEndDrag and Clear finish
 * through EndDrag, which removes the canvas and restores the position.
 */
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/DragUIModule.h"

#include "engine/core/Runtime.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"

namespace Patterns::Portable::UI::UISlot::Modules::uGUI {

Engine::Image* DragUIModule::OwnerImage() const {
    SimpleUISlot* slot = SlotEntity();
    if (!slot) return nullptr;
    ImageUIModule* module = slot->ImageModule();
    return module ? module->Image() : nullptr;
}

void DragUIModule::OnCreate() {
    UIModule::OnCreate();
    // An image that is already set wins over the one from the slot's image module.
    if (!_image && Entity()) _image = OwnerImage();
}

void DragUIModule::InitializeDrag(std::any data) {
    SetIsActive(true);
    _data = std::move(data);
}

void DragUIModule::Clear() {
    // Disabling the module can lead through OnDisable back into Clear; the flag ends that nested
    // call at once.
    if (clearing_) return;
    clearing_ = true;
    EndDrag();
    SetIsActive(false);
    clearing_ = false;
}

void DragUIModule::OnBeginDrag(Engine::PointerData& data) {
    // The drop target finds the slot through the dragged object.
    if (UIModulesHandler* owner = Entity()) data.dragObject = owner->Owner();
    if (!_image) return;
    if (!_sortingCanvas) _sortingCanvas = _image->Owner()->AddComponent<Engine::Canvas>();
    if (!dragObject_) dragObject_ = _image->Owner();
    _sortingCanvas->SetEnabled(true);
    _sortingCanvas->SetOverrideSorting(true);
    _sortingCanvas->SetSortingOrder(SortingOrder);
    // The position is local, so the image returns to its place relative to its parent even if the
    // parent has moved meanwhile.
    _beginPosition = dragObject_->GetTransform().LocalPosition();
}

void DragUIModule::OnDrag(Engine::PointerData& data) {
    if (dragObject_) dragObject_->GetTransform().SetPosition(Engine::Vector3(data.position.x, data.position.y, 0));
}

void DragUIModule::OnEndDrag(Engine::PointerData&) { EndDrag(); }

// Also runs from Clear when no drag was started; with no recorded position the image then stays
// where it is.
void DragUIModule::EndDrag() {
    if (!dragObject_ && Entity() && _image) dragObject_ = _image->Owner();
    if (_sortingCanvas) {
        Engine::Runtime::Current().Destroy(_sortingCanvas.Get());
        _sortingCanvas = nullptr;  // the next drag adds a new one
    }
    // The remembered position is kept.
    if (dragObject_ && _beginPosition) dragObject_->GetTransform().SetLocalPosition(*_beginPosition);
}

void DragUIModule::Reset() {
    UIModule::Reset();
    _image = Owner()->GetComponent<Engine::Image>();
    if (!_image) _image = OwnerImage();
}

}  // namespace Patterns::Portable::UI::UISlot::Modules::uGUI
