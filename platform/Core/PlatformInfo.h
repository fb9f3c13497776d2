#pragma once
// Facts about the platform layer build.
#include <cstdint>
#include <string>

#include "engine/types/TypeRegistry.h"

namespace Platform {
// Name of the in-process back-ends that stand in for the phone's services.
const char* BackendName();

// The platforms the game can run on.
enum class RuntimePlatform : std::int32_t { LinuxPlayer = 0, Android = 1, IPhonePlayer = 2 };
ENGINE_ENUM(RuntimePlatform, "Platform.RuntimePlatform", LinuxPlayer, Android, IPhonePlayer);

// The platform this build runs on (LinuxPlayer).
RuntimePlatform CurrentPlatform();

// The running application's version text ("1.0" unless the app sets another). Main thread.
const std::string& ApplicationVersion();
void SetApplicationVersion(std::string version);
}  // namespace Platform
