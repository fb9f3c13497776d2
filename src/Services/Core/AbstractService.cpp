/*
 * Wraps the settings check so that a handler can add to a list without testing for null.
 */
#include "Services/Core/AbstractService.h"

namespace Services::Core {

bool AbstractService::IsEnoughSettings(const ServiceSettings* serviceSettings,
                                       std::vector<std::exception_ptr>* exceptions) {
    std::vector<std::exception_ptr> local;
    auto& list = exceptions ? *exceptions : local;
    list.clear();
    return IsEnoughSettingsHandler(serviceSettings, list);
}

// The default accepts any settings, null included, and reports no exceptions.
bool AbstractService::IsEnoughSettingsHandler(const ServiceSettings*, std::vector<std::exception_ptr>&) { return true; }

}  // namespace Services::Core
