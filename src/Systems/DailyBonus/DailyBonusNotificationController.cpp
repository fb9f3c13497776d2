/*
 * Builds one notification when the service succeeds and schedules reminders through it.
 * InjectHandler listens for state changes and also covers a service that had already finished.
 */
#include "Systems/DailyBonus/DailyBonusNotificationController.h"

#include "engine/log/Debug.h"

namespace Services::DailyBonus {

void DailyBonusNotificationController::InjectHandler() {
    if (!_service) return;
    // Drops the earlier subscription, so injecting again does not leave two handlers.
    _service->OnChangeState().Remove(stateToken_);
    std::weak_ptr<DailyBonusNotificationController> weak =
        std::static_pointer_cast<DailyBonusNotificationController>(shared_from_this());
    // The weak capture keeps the service's event from holding this controller alive; lock() keeps
    // it alive during the call.
    stateToken_ = _service->OnChangeState().Add([weak](Services::Core::ServiceState state) {
        if (auto self = weak.lock()) self->StateChanged(state);
    });
    // Bound after the service finished: it is ready now.
    if (_service->State() == Services::Core::ServiceState::Success) StateChanged(_service->State());
}

void DailyBonusNotificationController::StateChanged(Services::Core::ServiceState state) {
    // A repeated Success keeps the existing notification.
    if (state != Services::Core::ServiceState::Success || _notification) return;
    _notification = std::make_shared<Systems::TimeManager::AutoSavingNotification>(_service, SaveKey);
}

bool DailyBonusNotificationController::CreateNotification() {
    if (!_notification) {
        Engine::Debug::LogError("Cant create notification. Service not initialized");
        return false;
    }
    _notification->Create(Title, Message, DelaySeconds);
    return true;
}

}  // namespace Services::DailyBonus
