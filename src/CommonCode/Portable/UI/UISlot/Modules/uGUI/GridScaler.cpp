/*
 * Resizes grid cells in proportion to this object's rectangle. Initialize records the reference
 * rectangle and OnCreate the original cell size; UpdateSlotSize relies on both.
 */
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/GridScaler.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Patterns::Portable::UI::UISlot::Modules::uGUI {

Engine::Rect GridScaler::CurrentRect() const {
    const Engine::Transform& t = GetTransform();
    const Engine::Vector2 size = t.RectSize();
    const Engine::Vector2 pivot = t.Pivot();
    // The corner is relative to the pivot: size 200 by 100 with pivot (0.5, 0.5) starts at (-100,
    // -50).
    return Engine::Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
}

void GridScaler::OnCreate() {
    layout = Owner()->GetComponent<Engine::GridLayoutGroup>();
    if (layout) cellSize = layout->CellSize();
}

void GridScaler::UpdateSlotSize() {
    currentRect = CurrentRect();
    // A zero reference size gives factor 1, avoiding a division by zero.
    aspectFactor.x = rect.width != 0.0f ? currentRect.width / rect.width : 1.0f;
    aspectFactor.y = rect.height != 0.0f ? currentRect.height / rect.height : 1.0f;
    // Scaling from the stored size keeps repeated calls from compounding: width 400 grown to 600
    // turns 100 into 150 each time.
    if (layout) layout->SetCellSize(Engine::Vector2(cellSize.x * aspectFactor.x, cellSize.y * aspectFactor.y));
}

void GridScaler::Initialize() { rect = CurrentRect(); }

}  // namespace Patterns::Portable::UI::UISlot::Modules::uGUI
