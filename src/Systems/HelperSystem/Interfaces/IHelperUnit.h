#pragma once
#include "Systems/HelperSystem/Data/MessageType.h"

namespace HelperSystem::Interfaces {

// Anything keyed by a hint message: a presentation row, a condition, an action.
class IHelperUnit {
public:
    virtual ~IHelperUnit() = default;
    virtual Data::MessageType HelperMessageId() const = 0;
};

}  // namespace HelperSystem::Interfaces
