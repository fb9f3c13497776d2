#pragma once
// The day clock, so far in its least form: a scene singleton holding the time of day as a ranged value
// 0..2700 (start 1000; percentage = value / 2700). Advancing, saving and the weather come with the
// world's day cycle.
#include "CommonCode/Patterns/RangedFloat/RangedFloatValue.h"
#include "CommonCode/Patterns/Singletons/SingletonMono.h"

namespace Systems::Weather {

class DayProgressManager : public Patterns::Portable::Singletons::SingletonMono<DayProgressManager> {
public:
    static constexpr float DayLength = 2700.0f;

    Patterns::RangedFloat::RangedFloatValue DayCycle{0.0f, DayLength, 1000.0f};
};

}  // namespace Systems::Weather
