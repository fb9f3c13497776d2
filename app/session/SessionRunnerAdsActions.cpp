// The session verb of the ads: one request through the ads service, waited for as long as the
// request itself may take (the SDK back-end's load and show time-outs and the placement's delay).
#include "AdsBannersSceneContent.h"
#include "PlayActions.h"
#include "Services/ConcreteServices/Advertisement/AdsSdkBehaviour.h"
#include "Services/ConcreteServices/Advertisement/AdvertisementManager.h"
#include "Services/Core/ServicesManager.h"
#include "Services/Core/ServicesManagerAccess.h"
#include "SessionRunner.h"
#include "SessionScript.h"
#include "engine/log/Debug.h"

namespace AppHost {

namespace PlayActions {

std::string RequestAd(const std::string& placement, std::shared_ptr<std::optional<std::string>> answer,
                      double& waitSeconds) {
    using namespace Services::ConcreteServices::Advertisement;
    auto* services = Services::Core::CurrentServicesManager();
    auto ads = services ? services->GetService<AdvertisementManager>() : nullptr;
    if (!ads) return "there is no ads service";
    waitSeconds = 10.0;
    try {
        if (auto* sdk = dynamic_cast<AdsSdkBehaviour*>(&ads->Behaviour()); sdk && sdk->Settings()) {
            const AdsSdkSettings& settings = *sdk->Settings();
            float delay = 0.0f;
            for (const PlacementData& p : settings.Placements)
                if (p.Placement == placement) delay = std::max(delay, p.Delay);
            waitSeconds += settings.LoadTimeout + settings.ShowTimeout + delay;
        }
    } catch (const std::logic_error&) {
        // No back-end: the request answers failed at once.
    }
    ads->RequestAdvertise(placement, [answer, placement](AdsResult result) {
        Content::Scenes::AdsBannersSceneContent::RecordAnswer(result);
        *answer = Engine::TypeRegistry::EnumName(result);
        Engine::Debug::Log("[Session] ad " + placement + ": " + **answer);
    });
    return {};
}

}  // namespace PlayActions

void SessionRunner::WatchAd(const SessionStep& step) {
    auto answer = std::make_shared<std::optional<std::string>>();
    double waitSeconds = 0.0;
    if (std::string problem = PlayActions::RequestAd(step.argument, answer, waitSeconds); !problem.empty())
        throw StepFailed{problem};
    const double until = GameSeconds() + waitSeconds;
    while (!answer->has_value()) {
        if (GameSeconds() >= until) throw StepFailed{"the ad request did not answer within its time-outs"};
        Frame();
    }
}

}  // namespace AppHost
