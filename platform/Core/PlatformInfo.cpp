/*
 * Answers fixed build facts and holds one replaceable version text.
 */
#include "platform/Core/PlatformInfo.h"

namespace Platform {
const char* BackendName() { return "in-process"; }
RuntimePlatform CurrentPlatform() { return RuntimePlatform::LinuxPlayer; }

namespace {
std::string& VersionText() {
    static std::string version = "1.0";
    return version;
}
}  // namespace

// The reference stays valid, but its text changes with the next SetApplicationVersion.
const std::string& ApplicationVersion() { return VersionText(); }
void SetApplicationVersion(std::string version) { VersionText() = std::move(version); }
}  // namespace Platform
