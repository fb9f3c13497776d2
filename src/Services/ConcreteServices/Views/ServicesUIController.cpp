/*
 * Connects the error panel to the services manager's error event and to the retry button while it
 * is subscribed. The subscribed_ flag keeps repeated calls from adding the handlers twice.
 */
#include "Services/ConcreteServices/Views/ServicesUIController.h"

#include "Services/Core/ServicesManager.h"

namespace Services::ConcreteServices::Views {

void ServicesUIController::DisplayError(const std::string* messageText) {
    if (Engine::Text* text = message.Get()) text->SetText(messageText ? *messageText : std::string());
    // The button's owner is switched, not the button component alone.
    if (Engine::Button* button = retryButton.Get()) button->Owner()->SetActive(messageText != nullptr);
}

void ServicesUIController::Subscribe() {
    UIController::Subscribe();
    if (subscribed_) return;
    subscribed_ = true;
    if (retryButton) clickToken_ = retryButton->OnClick().AddListener(this, [this] { Retry(); });
    // The pointer passed is never null here, so an event shows the button even for an empty text.
    errorToken_ =
        Core::ServicesManager::OnErrorReceived.Add(this, [this](const std::string& text) { DisplayError(&text); });
}

void ServicesUIController::Unsubscribe() {
    UIController::Unsubscribe();
    if (!subscribed_) return;
    subscribed_ = false;
    if (retryButton) retryButton->OnClick().RemoveListener(clickToken_);
    Core::ServicesManager::OnErrorReceived.Remove(errorToken_);
}

}  // namespace Services::ConcreteServices::Views
