#pragma once
// The hint window. In this form it keeps the row it presents and the hint canvas's sorting order;
// its views, typing, highlight frame and gesture hand are not built yet.
#include <memory>

#include "Architecture/Core/View/UIController.h"
#include "Systems/HelperSystem/Data/HelperMessageData.h"

namespace UI::Helper {

class HelperUIController : public Architecture::Core::View::UIController {
public:
    // A null row shows nothing.
    void ShowMessage(std::shared_ptr<HelperSystem::Data::HelperMessageData> data, bool activateOptionalBlock);
    void HideMessage();
    bool IsShowing() const { return static_cast<bool>(shown_); }
    // The row on screen (null when none shows) and whether its optional block is on.
    const std::shared_ptr<HelperSystem::Data::HelperMessageData>& ShownMessage() const { return shown_; }
    bool OptionalBlockShown() const { return optionalBlock_; }

    void SetCanvasOrder(int order) { canvasOrder_ = order; }
    int CanvasOrder() const { return canvasOrder_; }

private:
    std::shared_ptr<HelperSystem::Data::HelperMessageData> shown_;
    bool optionalBlock_ = false;
    int canvasOrder_ = 0;
};

}  // namespace UI::Helper
