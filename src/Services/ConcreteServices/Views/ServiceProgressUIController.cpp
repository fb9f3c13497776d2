/*
 * Keeps a fill image in step with the service start-up data: Subscribe listens for updates and
 * Handler turns each into a fill amount.
 */
#include "Services/ConcreteServices/Views/ServiceProgressUIController.h"

#include "Services/Core/ServicesManager.h"

namespace Services::ConcreteServices::Views {

float ServiceProgressUIController::FillOf(const Core::ServicesInitializationData& data) {
    // Equal counts give an empty bar, which also avoids dividing 0 by 0. Step 3 of 4 gives 0.75,
    // step 4 of 4 gives 0.
    if (data.InitializationStep == data.TotalCount) return 0.0f;
    return static_cast<float>(data.InitializationStep) / static_cast<float>(data.TotalCount);
}

void ServiceProgressUIController::Subscribe() {
    UIController::Subscribe();
    if (!subscribed_) {
        subscribed_ = true;
        token_ = Core::ServicesManager::OnUpdateServiceInitializationData.Add(
            this, [this](const Core::ServicesInitializationData& data) { Handler(data); });
    }
    // The event reports only later updates, so the current data is applied at once.
    Handler(Core::ServicesManager::ServiceInitializationData());
}

void ServiceProgressUIController::Unsubscribe() {
    UIController::Unsubscribe();
    if (!subscribed_) return;
    subscribed_ = false;
    Core::ServicesManager::OnUpdateServiceInitializationData.Remove(token_);
}

void ServiceProgressUIController::Handler(const Core::ServicesInitializationData& data) {
    if (Engine::Image* image = _fillProcessImage.Get()) image->SetFillAmount(FillOf(data));
}

}  // namespace Services::ConcreteServices::Views
