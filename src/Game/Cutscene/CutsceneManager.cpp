/*
 * Walks the cutscene list with an index that moves before each use, so -1 means that nothing has
 * been played. `MoveNext` starts a routine and `MainCoroutine` awaits it, sharing the current
 * handle; `Reset` puts both back for another pass.
 */
#include "Game/Cutscene/CutsceneManager.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Cutscene {

ENGINE_TYPE(CutsceneManager, "Game.Cutscene.CutsceneManager").Base<AbstractCutscene>();

void CutsceneManager::Initialize() {
    Cutscenes.clear();
    for (AbstractCutscene* cutscene : Owner()->GetComponents<AbstractCutscene>()) Cutscenes.emplace_back(cutscene);
}

bool CutsceneManager::MoveNext() {
    if (_currentCutscene.IsRunning()) return true;
    // With two entries the index goes 0, 1, then 2, which answers false.
    ++index;
    if (index >= static_cast<int>(Cutscenes.size())) return false;
    AbstractCutscene* cutscene = Cutscenes[static_cast<std::size_t>(index)].Get();
    if (!cutscene) return false;
    _currentCutscene = Engine::StartRoutine(cutscene, cutscene->MainCoroutine(nullptr));
    return _currentCutscene.IsRunning();
}

void CutsceneManager::Reset() {
    index = -1;
    _currentCutscene = {};
}

void CutsceneManager::SetActive(bool /*state*/) {
    throw std::logic_error("CutsceneManager::SetActive is not implemented");
}

Engine::Routine CutsceneManager::MainCoroutine(void* /*data*/) {
    while (MoveNext()) {
        // The wait uses its own copy of the handle, so a `Reset` during it does not change what is
        // awaited.
        const Engine::RoutineHandle current = _currentCutscene;
        co_await current;
    }
}

}  // namespace Game::Cutscene
