#pragma once
// The game scene's remote-configuration reaction, and the summary lines of the sign-in and the remote
// configuration:
// - "GameScene" holds the object "RemoteConfigReaction" with a RemoteConfigReaction for
//   "advertise_enabled" (the start-up scene holds the manager, StartUpSceneContent);
// - "  sign-in: Authorized, signed in as NAME\n" (or the stored choice alone) and
//   "  remote config: connected|not connected, fetch True|no fetch; KEY [True|False] (source[, N bytes]), ...\n"
//   with the remote values first, each group in the service's order.
#include <string>

#include "GameSceneContext.h"

namespace Content::Scenes {

class RemoteConfigSceneContent {
public:
    static void BuildGameScene(const GameSceneContext& scene);
    // Both lines while a services manager exists; else "".
    static std::string Summary();
};

}  // namespace Content::Scenes
