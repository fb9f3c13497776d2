#pragma once
// A self-creating singleton that raises FrameUpdate every frame, LogicUpdate when more than 0.7 s and
// ActionsUpdate when more than 0.1 s of game time passed since their last call (so both stop while
// the time scale is 0). Both times start at minus infinity: the first frame raises all three. At 60
// frames a second LogicUpdate comes every 43rd frame and ActionsUpdate every 7th.
#include <limits>

#include "CommonCode/Patterns/Singletons/AutoMonoSingleton.h"
#include "engine/events/Event.h"

namespace Extensions {

class UpdateManager : public Patterns::Portable::Singletons::AutoMonoSingleton<UpdateManager> {
public:
    static constexpr float LogicInterval = 0.7f;    // seconds of game time
    static constexpr float ActionsInterval = 0.1f;  // seconds of game time

    Engine::Event<> FrameUpdate;
    Engine::Event<> LogicUpdate;
    Engine::Event<> ActionsUpdate;

    float LogicUpdateTime = -std::numeric_limits<float>::infinity();
    float ActionsUpdateTime = -std::numeric_limits<float>::infinity();

    void OnFrame() override;
};

}  // namespace Extensions
