#pragma once
// Scales a grid's cells with its object: the cell size set in the editor belongs to the reference
// rectangle `rect`, and each axis grows by how much larger the object's rectangle is now.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace Patterns::Portable::UI::UISlot::Modules::uGUI {

class GridScaler : public Engine::Component {
public:
    Engine::Ref<Engine::GridLayoutGroup> layout;
    // The reference rectangle, stored in the editor.
    Engine::Rect rect;
    Engine::Rect currentRect;
    Engine::Vector2 aspectFactor{1, 1};
    // The layout's cell size at creation.
    Engine::Vector2 cellSize;

    void OnCreate() override;
    void OnStart() override { UpdateSlotSize(); }
    void UpdateSlotSize();
    // Editor command: the current rectangle becomes the reference.
    void Initialize();

private:
    Engine::Rect CurrentRect() const;
};

}  // namespace Patterns::Portable::UI::UISlot::Modules::uGUI
