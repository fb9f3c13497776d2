#include "Systems/SeamlessWorld/LocationManager.h"

namespace Systems::Seamless_World {

Engine::Event<bool>& LocationManager::OnLoadingStateChanged() {
    static Engine::Event<bool> event;
    return event;
}

}  // namespace Systems::Seamless_World
