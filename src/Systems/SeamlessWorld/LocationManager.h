#pragma once
// The island streaming manager. So far only its loading signal: OnLoadingStateChanged(true) while
// island scenes are still to load, (false) once none is left. The player switches its capsule off in
// between, so it cannot fall through ground that is not there yet. Streaming itself comes with the
// world code.
#include "engine/events/Event.h"

namespace Systems::Seamless_World {

class LocationManager {
public:
    static Engine::Event<bool>& OnLoadingStateChanged();
};

}  // namespace Systems::Seamless_World
