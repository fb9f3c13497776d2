#pragma once
// The module contract lives beside the controller that holds the modules.
#include "Wrappers/Analytics/IAnalyticsModule.h"
