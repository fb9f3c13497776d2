#pragma once
// Plays the cutscenes of its list one after another, itself a cutscene.
// - Initialize(): the list becomes every cutscene component on its own object, in component order
//   (the manager itself among them).
// - MoveNext(): a current routine still running: true. Otherwise the next cutscene's routine is
//   started (on that cutscene) and runs to its first wait; the answer is whether it still runs. Past
//   the end of the list: false. So a cutscene that ends at its first step ends the whole sequence.
// - MainCoroutine(): steps until MoveNext answers false, waiting for each current routine.
// Nothing in the game starts a manager: scene wiring does.
#include <vector>

#include "Game/Cutscene/AbstractCutscene.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace Game::Cutscene {

class CutsceneManager : public AbstractCutscene {
public:
    using AbstractCutscene::Initialize;

    std::vector<Engine::Ref<AbstractCutscene>> Cutscenes;
    int index = -1;

    void Initialize();
    bool MoveNext();
    // The routine of the cutscene being played (empty when none).
    const Engine::RoutineHandle& Current() const { return _currentCutscene; }
    void Reset();

    void SetActive(bool state) override;
    Engine::Routine MainCoroutine(void* data) override;

private:
    Engine::RoutineHandle _currentCutscene;
};

}  // namespace Game::Cutscene
