#pragma once
#include <cstdint>

#include "Services/Core/IServiceSettings.h"
#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::CheckSpace {

class CheckSpaceService;

// The free-space check's entry settings: the free space start-up needs, in megabytes.
class CheckSpaceServiceSettings : public Core::IServiceSettings<CheckSpaceService> {
public:
    std::int64_t _requiredSpaceMegaBytes = 0;
    std::int64_t RequiredSpaceMegaBytes() const { return _requiredSpaceMegaBytes; }
};

ENGINE_TYPE(CheckSpaceServiceSettings, "Services.ConcreteServices.CheckSpace.CheckSpaceServiceSettings")
    .Field("_requiredSpaceMegaBytes", &CheckSpaceServiceSettings::_requiredSpaceMegaBytes);

}  // namespace Services::ConcreteServices::CheckSpace
