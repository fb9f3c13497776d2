#pragma once
// Marks the cycle a system class is meant for: 0 every frame, 1 every physics step, 2 after every
// frame. Declared on a class's registration; nothing reads it: the runner runs every system each frame.
namespace Patterns::ECS {

class SystemDefaultCycleAttribute {
public:
    static constexpr int EveryFrame = 0;
    static constexpr int EveryPhysicsStep = 1;
    static constexpr int AfterEveryFrame = 2;

    explicit SystemDefaultCycleAttribute(int cycle) : cycle_(cycle) {}
    int Cycle() const { return cycle_; }

private:
    int cycle_;
};

}  // namespace Patterns::ECS
