/*
 * Toggles the engine-wide frame-rate target; a target of 60 becomes 0, not 10.
 */
#include "CodeLinked/Settings/GameSettings.h"

#include "engine/io/App.h"

namespace CodeLinked::Settings {

void GameSettings::UpdateTargetFrameRate() {
    Engine::App::SetTargetFrameRate(Engine::App::TargetFrameRate() == 0 ? 10 : 0);
}

}  // namespace CodeLinked::Settings
