#pragma once
// Clipping of a UI subtree. A Mask (beside a graphic) clips the object's descendants to that
// graphic's rect, and may hide the graphic itself; a RectMask2D clips them to its own rect and draws
// nothing. Nested clips intersect. A mask clips by its rectangle, whatever the sprite's shape.
#include "engine/core/Component.h"

namespace Engine {

class Mask : public Component {
public:
    bool ShowMaskGraphic() const { return showGraphic_; }
    void SetShowMaskGraphic(bool v) { showGraphic_ = v; }

private:
    bool showGraphic_ = true;
};

class RectMask2D : public Component {};

}  // namespace Engine
