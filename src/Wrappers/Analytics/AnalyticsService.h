#pragma once
// The analytics service lives with the other platform services.
#include "Services/ConcreteServices/Analytics/AnalyticsService.h"
