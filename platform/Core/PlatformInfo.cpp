#include "platform/Core/PlatformInfo.h"

namespace Platform {
const char* BackendName() { return "in-process"; }
}  // namespace Platform
