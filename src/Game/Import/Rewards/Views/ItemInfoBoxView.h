#pragma once
// A small floating box with a title and a description, placed at a screen point and kept at least
// `padding` pixels inside the screen (left tested before right, top before bottom, so on a screen
// smaller than the box the right and bottom edges win). Nothing shows it yet.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace Patterns::Scripts::Offers::MVC::Views {

class ItemInfoBoxView : public Engine::Component {
public:
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> descriptionText;
    Engine::Ref<Engine::Transform> rectCanvas;  // its local scale scales the box
    Engine::Ref<Engine::Transform> rectBox;
    Engine::Ref<Engine::SceneObject> contentObject;
    Engine::Vector2 padding{20.0f, 20.0f};

    void Repaint(const std::string& name, const std::string& description, const Engine::Vector3& position);
    Engine::Vector3 ValidatePosition(const Engine::Vector3& position) const;
    void SetActive(bool state);
};

ENGINE_TYPE(ItemInfoBoxView, "Patterns.Scripts.Offers.MVC.Views.ItemInfoBoxView").Base<Engine::Component>();

}  // namespace Patterns::Scripts::Offers::MVC::Views
