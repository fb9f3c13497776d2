#pragma once
// A rect object under a parent for UI fixtures: its anchors at one point of the parent, its pivot,
// its anchored position and its size.
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

namespace UITests {

inline Engine::Transform& RectUnder(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                                    Engine::Vector2 pivot, Engine::Vector2 position, Engine::Vector2 size) {
    Engine::Transform& t = Engine::SceneObject::Create(name)->GetTransform();
    t.SetParent(&parent, false);
    t.SetAnchorMin(anchor);
    t.SetAnchorMax(anchor);
    t.SetPivot(pivot);
    t.SetAnchoredPosition(position);
    t.SetSizeDelta(size);
    return t;
}

}  // namespace UITests
