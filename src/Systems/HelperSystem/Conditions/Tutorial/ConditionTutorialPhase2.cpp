/*
 * Applies the shared phase tests to the look phase; the parentheses let either scene satisfy the
 * scene part without bypassing the other two tests.
 */
#include "Systems/HelperSystem/Conditions/Tutorial/ConditionTutorialPhase2.h"

#include "Systems/HelperSystem/Conditions/Tutorial/TutorialPhaseTests.h"

namespace HelperSystem::Conditions::Tutorial {

using Data::HelperEventType;

bool ConditionTutorialPhase2::IsAvailable() {
    return IsPhaseReceived(HelperEventType::TutorialPhase2) &&
           (IsSceneLoaded(GAME_SCENE_NAME) || IsSceneLoaded("NewGameCutscene")) && !IsPhaseShowed(_messageType);
}

}  // namespace HelperSystem::Conditions::Tutorial
