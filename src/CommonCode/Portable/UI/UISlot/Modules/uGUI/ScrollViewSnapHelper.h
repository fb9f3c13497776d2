#pragma once
// A carousel: when a drag ends the scroll view settles on the nearest page (child of the content),
// moving a little further every frame; a new drag stops the settling.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollRect.h"

namespace Patterns::Portable::UI::UISlot::Modules::uGUI {

class ScrollViewSnapHelper : public Engine::Component,
                             public Engine::IBeginDragHandler,
                             public Engine::IEndDragHandler {
public:
    Engine::Ref<Engine::ScrollRect> scrollRect;
    Engine::Ref<Engine::Transform> contentPanel;
    // The child of the content to bring into view; empty while nothing snaps.
    Engine::Ref<Engine::Transform> Target;

    void SetTarget(Engine::Transform* target) { Target = target; }
    // The index-th child of the content; an index out of range is refused with an error.
    void SetTarget(int index);
    void SnapTo(Engine::Transform* target);

    // The page a release at horizontal normalized position `normalized` settles on among `pages`
    // pages: the nearest, halves to the even one; -1 without pages.
    static int SnapIndex(float normalized, int pages);

    void OnFrame() override { SnapTo(Target.Get()); }
    void OnBeginDrag(Engine::PointerData& data) override;
    void OnEndDrag(Engine::PointerData& data) override;
    void Reset();
};

}  // namespace Patterns::Portable::UI::UISlot::Modules::uGUI
