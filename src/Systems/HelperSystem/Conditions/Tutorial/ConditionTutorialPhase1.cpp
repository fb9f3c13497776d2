/*
 * Joins the shared phase tests so that either scene will do, while the event and the not-shown
 * state are both required.
 */
#include "Systems/HelperSystem/Conditions/Tutorial/ConditionTutorialPhase1.h"

#include "Systems/HelperSystem/Conditions/Tutorial/TutorialPhaseTests.h"

namespace HelperSystem::Conditions::Tutorial {

using Data::HelperEventType;

bool ConditionTutorialPhase1::IsAvailable() {
    return IsPhaseReceived(HelperEventType::TutorialPhase1) &&
           (IsSceneLoaded(GAME_SCENE_NAME) || IsSceneLoaded(CUTSCENE_TEMP)) && !IsPhaseShowed(_messageType);
}

}  // namespace HelperSystem::Conditions::Tutorial
