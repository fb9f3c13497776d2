#pragma once
// Buttons of a test panel for local notifications.
#include "engine/core/Component.h"

namespace CodeLinked::ApplicationLoaders {

class LocalNotificationUIController : public Engine::Component {
public:
    // Sends "Notification" / "10 second" on the channel "Test", due in 10 seconds of local time.
    void LocalNotify();
    // Cancels every scheduled notification.
    void ClearAll();
};

}  // namespace CodeLinked::ApplicationLoaders
