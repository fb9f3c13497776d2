#pragma once
// A plain time cooldown on scaled game time: active while the game time is strictly past the end of the
// last cooldown (so a new one is active as soon as the game time is above 0); `Invoke()` starts one of
// `delay` seconds. Game time stands still at time scale 0, and so does the cooldown.
#include "CommonCode/Patterns/SimpleStateMachine/IExecutable.h"

namespace Patterns::Modularity::ScriptableModularSystem {

class CooldownCondition : public Portable::SimpleStateMachine::IExecutable<> {
public:
    explicit CooldownCondition(float delay) : _delay(delay) {}

    bool IsActive() const;
    void Invoke() override;

    float Delay() const { return _delay; }
    // Game time (seconds) at which the running cooldown ends; 0 before the first.
    float Timer() const { return _timer; }

private:
    float _delay = 1.0f;
    float _timer = 0.0f;
};

}  // namespace Patterns::Modularity::ScriptableModularSystem
