#pragma once
// Messages marked shown together with another: placing a workbench also covers the inventory page
// that its products go to.
#include <vector>

#include "Systems/HelperSystem/Data/MessageType.h"

namespace HelperSystem::Containers {

struct LinkedMessage {
    Data::MessageType MessageType;
    std::vector<Data::MessageType> LinkedMessages;
};

class HelperLinkedMessages {
public:
    // The linked messages of the first entry for `message`, or null.
    static const std::vector<Data::MessageType>* GetLinkedMessages(Data::MessageType message);
};

}  // namespace HelperSystem::Containers
