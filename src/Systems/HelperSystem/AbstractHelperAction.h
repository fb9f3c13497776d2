#pragma once
// A hint rule's action: presents its message. Run only by the controller's per-frame rule; reports
// completion through the callback given at construction.
#include <functional>
#include <memory>

#include "Systems/HelperSystem/Data/HelperMessageData.h"
#include "Systems/HelperSystem/Interfaces/IHelperUnit.h"

namespace HelperSystem {

class AbstractHelperAction : public Interfaces::IHelperUnit {
public:
    using Callback = std::function<void(Data::MessageType)>;

    explicit AbstractHelperAction(Callback onComplete, Data::MessageType messageType = Data::MessageType::NONE)
        : OnCompleteAction(std::move(onComplete)), _messageType(messageType) {}

    Callback OnCompleteAction;

    Data::MessageType HelperMessageId() const override { return _messageType; }
    virtual void Execute() = 0;

protected:
    // The row of the message through the current controller; null without one or without a row.
    std::shared_ptr<Data::HelperMessageData> GetData() const;
    void RaiseOnCompleteAction() const;

    Data::MessageType _messageType;
};

}  // namespace HelperSystem
