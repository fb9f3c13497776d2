#pragma once
// The start-up error panel: shows the services manager's error text with a retry button (the manager
// never sends one, so the panel keeps what the scene set up). Retry does nothing.
#include <string>

#include "Architecture/Core/View/UIController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Services::ConcreteServices::Views {

class ServicesUIController : public Architecture::Core::View::UIController {
public:
    Engine::Ref<Engine::Text> message;
    Engine::Ref<Engine::Button> retryButton;

    // Sets the text; shows the retry button for a text (also an empty one), hides it for none.
    void DisplayError(const std::string* messageText);
    void Retry() {}

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    Engine::EventToken clickToken_;
    Engine::EventToken errorToken_;
    bool subscribed_ = false;
};

}  // namespace Services::ConcreteServices::Views
