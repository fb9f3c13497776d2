/*
 * Defines the choices a notification carries as scoped enums and registers each with the type
 * registry under a full dotted name. The registrations repeat the enumerators by hand, so an enum
 * and its list have to change together.
 */
#pragma once
// Notification enumerations; the values mirror the phone's.
#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices {

// The numbers are explicit because the scale has a gap: 1 is unused.
enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };
enum class NotificationStyle { None = 0, BigTextStyle = 2 };
enum class GroupAlertBehaviours { GroupAlertAll = 0, GroupAlertSummary = 1, GroupAlertChildren = 2 };

ENGINE_ENUM(Importance, "Services.ConcreteServices.Importance", None, Low, Default, High);
ENGINE_ENUM(LockScreenVisibility, "Services.ConcreteServices.LockScreenVisibility", Secret, Private, Public);
ENGINE_ENUM(NotificationStyle, "Services.ConcreteServices.NotificationStyle", None, BigTextStyle);
ENGINE_ENUM(GroupAlertBehaviours, "Services.ConcreteServices.GroupAlertBehaviours", GroupAlertAll, GroupAlertSummary,
            GroupAlertChildren);

}  // namespace Services::ConcreteServices
