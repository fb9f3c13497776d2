#pragma once
// Requests an advertisement of the placement and types set in the scene. The advertisement
// controller listens to OnAdvertiseRequested and runs `callback` when the advertisement completes.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace Packages::Ads {

class AdvertiseCaller : public Engine::Component {
public:
    // Set in the scene.
    std::string placement;
    std::vector<std::string> types;
    std::function<void()> callback;

    static inline Engine::Event<AdvertiseCaller*> OnAdvertiseRequested;

    void Call() { OnAdvertiseRequested.Raise(this); }
    // The advertisement controller's answer.
    void Complete() {
        if (callback) callback();
    }
};

}  // namespace Packages::Ads
