/*
 * Gathers the content, timing, grouping and display options of a notification into a plain value
 * that callers fill in and pass to NotificationService's Send or Resend. It checks nothing itself.
 */
#pragma once
// One notification as the game describes it. Fields a caller leaves alone keep their zero values.
#include <optional>
#include <string>

#include "Services/ConcreteServices/Notifications/NotificationEnums.h"
#include "engine/math/Color.h"
#include "engine/text/DateTime.h"

namespace Services::ConcreteServices {

struct NotificationParams {
    std::optional<Engine::Color> Color;
    std::string Title;
    std::string Message;
    Engine::DateTime FireTime;
    // Being optional keeps "not set" apart from a real span, zero included; Color and
    // CustomTimestamp work the same way.
    std::optional<Engine::TimeSpan> Repeat;
    NotificationStyle Style = NotificationStyle::None;
    std::string SmallIcon;
    std::string LargeIcon;
    std::string Group;
    bool GroupSummary = false;
    ::Services::ConcreteServices::GroupAlertBehaviours GroupAlertBehaviours =
        ::Services::ConcreteServices::GroupAlertBehaviours::GroupAlertAll;
    std::string SortKey;
    bool ShouldAutoCancel = false;
    bool ShowInForeground = false;
    bool UsesStopwatch = false;
    int Number = 0;
    bool ShowTimestamp = false;
    std::optional<Engine::DateTime> CustomTimestamp;
};

}  // namespace Services::ConcreteServices
