#pragma once
// A stat with a maximum fixed at creation (given, or read once from another stat). `Value` reads and
// writes the stat; `Percents` is Value / MaxValue, not clamped (it can be negative or above 1).
//
// A stat that is an engine object (a data component) is held by its life: once it is destroyed the
// decorator reads 0 and ignores writes, so it never reaches a freed stat.
#include <memory>

#include "Game/Creatures/SmartAI/IStat.h"

namespace Game::Environment::SmartAI {

class StatDecorator {
public:
    // No stat: reads 0, ignores writes.
    StatDecorator() = default;
    StatDecorator(IStat* stat, float maxValue);
    StatDecorator(IStat* stat, const IStat& maxValue);

    float Value() const;
    void SetValue(float value);
    float MaxValue() const { return _maxValue; }
    float Percents() const { return Value() / _maxValue; }

private:
    IStat* Stat() const;

    IStat* _stat = nullptr;
    std::weak_ptr<void> _life;  // set when the stat is an engine object
    bool _tracked = false;
    float _maxValue = 0.0f;
};

ENGINE_TYPE(StatDecorator, "Game.Environment.SmartAI.StatDecorator");

}  // namespace Game::Environment::SmartAI
