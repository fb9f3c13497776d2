#include "Services/Core/ServicesManagerAccess.h"

namespace Services::Core {

namespace {
// Constant-initialised, so a source installed by another file's load-time seam is never overwritten.
ServicesManager* (*currentSource)() = nullptr;
}  // namespace

ServicesManager* CurrentServicesManager() { return currentSource ? currentSource() : nullptr; }

void SetCurrentServicesManagerSource(ServicesManager* (*source)()) { currentSource = source; }

}  // namespace Services::Core
