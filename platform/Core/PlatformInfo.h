#pragma once
// Facts about the platform layer build.
namespace Platform {
// Name of the in-process back-ends that stand in for the phone's services.
const char* BackendName();
}  // namespace Platform
