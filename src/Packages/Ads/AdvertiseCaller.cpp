/*
 * Turns scene triggers into ad requests: the chance, accumulator and bool forms all end in Call(),
 * which passes the scene's Parameters and the stored callback to the controller. The controller is
 * looked up anew each time, so none is held between calls.
 */
#include "Packages/Ads/AdvertiseCaller.h"

#include <algorithm>

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Core/Controller/ControllersManager.h"
#include "Packages/Ads/AdvertiseController.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"

namespace Packages::Ads {

namespace {
AdvertiseController* RegisteredController() {
    auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
    auto* controllers = root ? root->ControllersManager() : nullptr;
    return controllers ? controllers->GetController<AdvertiseController>() : nullptr;
}
}  // namespace

void AdvertiseCaller::OnCreate() {
    // The header's default name "Default" also lands here, so a caller left unset in the scene
    // reports itself.
    if (Parameters.PlacementName != RewardedPlacement)
        Engine::Debug::LogError("Placement Not Set up: " + Parameters.PlacementName, this);
}

void AdvertiseCaller::Call() { Call(Parameters); }

void AdvertiseCaller::Call(const AdvertiseParams& parameters) {
    AdvertiseController* controller = RegisteredController();
    if (!controller) {
        Engine::Debug::LogError(
            "[AdvertiseCaller] No AdvertiseController: " + parameters.PlacementName + " is not requested", this);
        return;
    }
    controller->Request(parameters, _callback).Forget();
}

void AdvertiseCaller::Call(float chance) {
    if (Engine::Random::Value() <= std::clamp(chance, 0.0f, 1.0f)) Call();
}

void AdvertiseCaller::CallAgragate(float add) {
    // Adding 0.4 three times gives 0.4, 0.8 and 1.2; the third call requests an ad and the next
    // count starts from 0.
    _aggregation += add;
    if (_aggregation < 1.0f) return;
    _aggregation = 0.0f;
    Call();
}

void AdvertiseCaller::Call(bool state) {
    if (state)
        Call();
    else
        Hide(Parameters);
}

void AdvertiseCaller::Hide(const AdvertiseParams& parameters) {
    AdvertiseController* controller = RegisteredController();
    if (!controller) return;
    // AdvertisementManager() throws when there is no back-end. Here that happens outside any task,
    // so it is caught and logged instead of reaching the scene event.
    try {
        controller->AdvertisementManager().Cancel(parameters.PlacementName).Forget();
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
}

}  // namespace Packages::Ads
