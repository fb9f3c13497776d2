#pragma once
// A hint rule's condition: may its message show now. Evaluated only by the controller's per-frame rule.
#include "Systems/HelperSystem/Interfaces/IHelperUnit.h"

namespace HelperSystem {

class AbstractHelperCondition : public Interfaces::IHelperUnit {
public:
    Data::MessageType HelperMessageId() const override { return _messageType; }
    virtual bool IsAvailable() = 0;

protected:
    void SetHelperMessageId(Data::MessageType value) { _messageType = value; }

    Data::MessageType _messageType = Data::MessageType::NONE;
};

}  // namespace HelperSystem
