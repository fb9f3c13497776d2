#pragma once
// Asks for the advertisement of the placement set in the scene, through the registered
// AdvertiseController (looked up in the root's controller registry at each call).
//
// - Created with a placement other than "Android_Rewarded": the error "Placement Not Set up: " + the
//   name, with this object; it keeps working.
// - Call(): Call(Parameters). Call(parameters): fire and forget; the controller's task logs what
//   escapes it. Without a registered controller: an error line, nothing requested.
// - Call(chance): one draw of Engine::Random::Value() in [0, 1]; requests when the draw is at most the
//   chance clamped to [0, 1] (so -1 requests only on a draw of exactly 0, 5 always).
// - CallAgragate(add): the accumulator grows by `add`; at 1 or more it goes back to 0 (the rest is
//   dropped) and Call() runs.
// - Call(bool): true Call(), false Hide(Parameters). CallInverse(state): Call(!state).
// - Hide(parameters): the back-end's Cancel(placement); its answer is not used.
#include <functional>
#include <string>

#include "Packages/Ads/AdvertiseParams.h"
#include "engine/core/Component.h"
#include "engine/types/TypeRegistry.h"

namespace Packages::Ads {

class AdvertiseCaller : public Engine::Component {
public:
    static constexpr const char* RewardedPlacement = "Android_Rewarded";

    // Set in the scene.
    AdvertiseParams Parameters{"Default", {AdvertiseTypes::INTERSTITIAL}};

    void SetCallback(std::function<void()> callback) { _callback = std::move(callback); }
    void Call();
    void Call(const AdvertiseParams& parameters);
    void Call(float chance);
    void CallAgragate(float add);
    void Call(bool state);
    void CallInverse(bool state) { Call(!state); }
    void Hide(const AdvertiseParams& parameters);

    float Aggregation() const { return _aggregation; }

    void OnCreate() override;

private:
    std::function<void()> _callback;
    float _aggregation = 0.0f;
};

}  // namespace Packages::Ads

ENGINE_TYPE_AS(PackagesAdsAdvertiseCaller, Packages::Ads::AdvertiseCaller, "Packages.Ads.AdvertiseCaller")
    .Base<Engine::Component>();
