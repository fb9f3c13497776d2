#pragma once
// Shows its message's row in the hint window (with or without the optional block), puts the hint
// canvas in front and reports completion at once; the message stays until it is closed.
#include "Systems/HelperSystem/AbstractHelperAction.h"

namespace HelperSystem::Actions {

class ActionBasic : public AbstractHelperAction {
public:
    static constexpr int DEFAULT_CANVAS_ORDER = 10;

    ActionBasic(Callback callback, Data::MessageType messageType, bool activateOptionalBlock = true)
        : AbstractHelperAction(std::move(callback), messageType), _activateOptionalBlock(activateOptionalBlock) {}

    void Execute() override;
    bool ActivateOptionalBlock() const { return _activateOptionalBlock; }

protected:
    bool _activateOptionalBlock;
};

}  // namespace HelperSystem::Actions
