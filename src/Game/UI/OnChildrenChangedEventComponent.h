#pragma once
// Tells listeners that the children of its object came, went or changed order. The engine reports
// such a change once per frame, after the deferred destroys (Component::OnChildrenChanged), so a
// listener sees the children as they are at the end of the frame.
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

class OnChildrenChangedEventComponent : public Engine::Component {
public:
    Engine::Event<> ChildrenChanged;

    void OnChildrenChanged() override { ChildrenChanged.Raise(); }
};

ENGINE_TYPE(OnChildrenChangedEventComponent, "Game.UI.OnChildrenChangedEventComponent").Base<Engine::Component>();

}  // namespace Game::UI
