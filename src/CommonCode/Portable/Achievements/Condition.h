#pragma once
// A threshold test for editor wiring: each comparison checks a value against `Data` (an integer is
// taken as a float), raises `OnChecked(result)`, then `OnSucsess` when the result is true.
#include "engine/core/Component.h"
#include "engine/events/Event.h"

class Condition : public Engine::Component {
public:
    void Equal(float value) { Report(value == Data); }
    void Equal(int value) { Equal(static_cast<float>(value)); }
    void NotEqual(float value) { Report(value != Data); }
    void NotEqual(int value) { NotEqual(static_cast<float>(value)); }
    void Less(float value) { Report(value < Data); }
    void Less(int value) { Less(static_cast<float>(value)); }
    void Greater(float value) { Report(value > Data); }
    void Greater(int value) { Greater(static_cast<float>(value)); }
    void GreaterOrEqual(float value) { Report(value >= Data); }
    void GreaterOrEqual(int value) { GreaterOrEqual(static_cast<float>(value)); }
    void LessOrEqual(float value) { Report(value <= Data); }
    void LessOrEqual(int value) { LessOrEqual(static_cast<float>(value)); }

    // The threshold.
    float Data = 0.0f;
    Engine::ResponseList<> OnSucsess;
    Engine::ResponseList<bool> OnChecked;

private:
    void Report(bool result);
};
