#pragma once
// Bus message asking for a pointer tip at a screen element: its screen rectangle, the callback that
// takes the shown view, and the pointer's anchor and angle. Nothing in the game handles it.
#include <functional>
#include <memory>
#include <optional>

#include "Architecture/EventManager/IEventData.h"
#include "Game/Import/Quests/MVP/IClosable.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Import::Quests::MVP {

struct ShowTip : Architecture::EventManager::IEventData {
    ShowTip() = default;
    ShowTip(std::optional<Engine::Rect> rect, std::function<void(std::shared_ptr<IClosable>)> onShowTip,
            Engine::Vector2 anchor, float angle)
        : Rect(rect), OnShowTip(std::move(onShowTip)), Anchor(anchor), Angle(angle) {}

    std::optional<Engine::Rect> Rect;  // pixels; none when the element has no screen rectangle
    std::function<void(std::shared_ptr<IClosable>)> OnShowTip;
    Engine::Vector2 Anchor;
    float Angle = 0.0f;
};

ENGINE_TYPE(ShowTip, "Game.Import.Quests.MVP.ShowTip").Implements<Architecture::EventManager::IEventData>();

}  // namespace Game::Import::Quests::MVP
