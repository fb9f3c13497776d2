#include "Systems/Weather/DayProgressManager.h"

#include "engine/types/TypeRegistry.h"

namespace Systems::Weather {

ENGINE_TYPE(DayProgressManager, "Systems.Weather.DayProgressManager").Base<Engine::Component>();

}  // namespace Systems::Weather
