/*
 * Guards completion and raises the task's two events.
 */
#include "Game/NewScripts/CoreLogic/Tasks/GameTask.h"

namespace Game::NewScripts::CoreLogic::Tasks {

void GameTask::Complete() {
    if (!_state || _state->Status() == State::TaskStatus::Completed) return;
    // Set before the event, so listeners see Completed and a nested Complete() returns at once.
    _state->SetStatus(State::TaskStatus::Completed);
    OnCompleted.Raise();
}

void GameTask::OnProgressChanged() { ProgressChanged.Raise(); }

void GameTask::Dispose() {
    OnCompleted.Clear();
    ProgressChanged.Clear();
}

}  // namespace Game::NewScripts::CoreLogic::Tasks
