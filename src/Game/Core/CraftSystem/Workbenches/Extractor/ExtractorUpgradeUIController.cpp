#include "Game/Core/CraftSystem/Workbenches/Extractor/ExtractorUpgradeUIController.h"
