#pragma once
// A cutscene: a scene component that plays one scripted timed routine.
// - Initialize(data) raises OnStart (when it has subscribers). OnComplete is never raised by the
//   framework: a cutscene that ends tells the game its own way.
// - MainCoroutine(data) returns the cutscene's routine; SetActive is left to each cutscene.
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"

namespace Game::Cutscene {

class AbstractCutscene : public Engine::Component {
public:
    Engine::Event<> OnStart;
    Engine::Event<> OnComplete;

    virtual void Initialize(void* data);
    virtual void SetActive(bool state) = 0;
    virtual Engine::Routine MainCoroutine(void* data) = 0;
};

}  // namespace Game::Cutscene
