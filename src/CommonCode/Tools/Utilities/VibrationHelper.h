#pragma once
// Haptic feedback calls. The game has no vibration: both do nothing.
namespace Tools::Utilities {

class VibrationHelper {
public:
    enum class NotificationFeedback { Success = 0, Warning = 1, Error = 2 };
    enum class ImpactFeedback { Light = 0, Medium = 1, Heavy = 2 };

    static void Notification(NotificationFeedback /*feedback*/) {}
    static void Impact(ImpactFeedback /*feedback*/) {}
};

}  // namespace Tools::Utilities
