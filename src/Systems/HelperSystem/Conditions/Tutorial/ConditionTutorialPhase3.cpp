/*
 * Requires the intro scene itself: a loaded game scene does not stand in for it, unlike in the
 * movement and look phases.
 */
#include "Systems/HelperSystem/Conditions/Tutorial/ConditionTutorialPhase3.h"

#include "Systems/HelperSystem/Conditions/Tutorial/TutorialPhaseTests.h"

namespace HelperSystem::Conditions::Tutorial {

using Data::HelperEventType;

bool ConditionTutorialPhase3::IsAvailable() {
    return IsSceneLoaded(CUTSCENE_TEMP) && !IsPhaseShowed(_messageType) &&
           IsPhaseReceived(HelperEventType::TutorialPhase3);
}

}  // namespace HelperSystem::Conditions::Tutorial
