#include "platform/Core/PlatformInfo.h"

namespace Platform {
const char* BackendName() { return "in-process"; }
RuntimePlatform CurrentPlatform() { return RuntimePlatform::LinuxPlayer; }
}  // namespace Platform
