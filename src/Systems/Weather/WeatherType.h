#pragma once
// The five kinds of weather SimpleWeather picks from (SimpleWeather::WeatherType).
#include "engine/types/TypeRegistry.h"

namespace Weather {

enum class WeatherType { Clear = 0, Cloudy = 1, LightRain = 2, HeavyRain = 3, Foggy = 4 };

}  // namespace Weather

ENGINE_ENUM_AS(WeatherSimpleWeatherWeatherType, Weather::WeatherType, "Weather.SimpleWeather+WeatherType", Clear,
               Cloudy, LightRain, HeavyRain, Foggy);
