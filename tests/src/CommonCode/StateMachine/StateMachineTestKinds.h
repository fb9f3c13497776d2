#pragma once
// Test kinds of the scriptable state machine: an owner component, a machine node (the shape of the
// creature behaviour states: a properties machine that is also a machine state), a leaf whose tests the
// test sets, a probe condition and a step action, all writing to one shared trace.
#include <memory>
#include <string>
#include <vector>

#include "CommonCode/Portable/StateMachine/Actions/ScriptableBehaviour.h"
#include "CommonCode/Portable/StateMachine/Conditions/ScriptableCondition.h"
#include "CommonCode/Portable/StateMachine/IMachineState.h"
#include "CommonCode/Portable/StateMachine/PropertiesStateMachine.h"
#include "engine/core/Component.h"

namespace StateMachineTesting {

using Trace = std::vector<std::string>;
using TracePtr = std::shared_ptr<Trace>;

struct Creature : Engine::Component {};

class Node : public Portable::StateMachine::PropertiesStateMachine<Creature, Node>,
             public Portable::StateMachine::IMachineState<Creature> {
public:
    ENGINE_SETTINGS_ASSET(Node)
    using PropertiesStateMachine::PropertiesStateMachine;

    Creature* Entity() const override { return AbstractStateMachine::Entity(); }
    void InitializeStateData(Creature* data) override { Initialize(data); }

    const std::shared_ptr<Portable::StateMachine::IStateSelector<Node>>& SelectorInUse() const { return Selector(); }
    int ActionIndex() const { return _actionIndex; }
    using State<>::Actions;
};

// A node without sub-states whose tests the test sets; its calls go to the trace.
class Leaf : public Node {
public:
    ENGINE_SETTINGS_ASSET(Leaf)
    Leaf(std::string name, TracePtr trace) : Node(std::move(name)), trace(std::move(trace)) {}

    bool IsInteruptable() override { return interruptible; }
    bool IsActive() override { return active; }
    bool IsEnded() override { return ended; }
    void Enter() override { Note("Enter"); }
    void Invoke() override { Note("Invoke"); }
    void Exit() override { Note("Exit"); }

    bool interruptible = true;
    bool active = false;
    bool ended = false;
    TracePtr trace;

private:
    void Note(const char* what) {
        if (trace) trace->push_back(label() + "." + what);
    }
    std::string label() const { return Name().substr(0, Name().find('(')); }
};
class LeafKind : public Leaf {
public:
    ENGINE_SETTINGS_ASSET(LeafKind)
    using Leaf::Leaf;
};

class Probe : public Portable::StateMachine::Conditions::ScriptableCondition {
public:
    ENGINE_SETTINGS_ASSET(Probe)
    Probe(std::string label, TracePtr trace, bool active = true)
        : label(std::move(label)), trace(std::move(trace)), active(active) {}

    bool IsActive() override { return active; }
    void Invoke() override {
        ++fired;
        if (trace) trace->push_back(label + ".fire");
    }

    std::string label;
    TracePtr trace;
    bool active;
    int fired = 0;
};

class Step : public Portable::StateMachine::Actions::ScriptableBehaviour<Creature> {
public:
    ENGINE_SETTINGS_ASSET(Step)
    Step(std::string label, TracePtr trace) : label(std::move(label)), trace(std::move(trace)) {}

    bool IsComplete() override { return complete; }
    void Invoke() override { trace->push_back(label); }
    void Clear() override { trace->push_back(label + ".Clear"); }
    Creature* Owner() const { return Data.Get(); }

    std::string label;
    TracePtr trace;
    bool complete = true;
};

}  // namespace StateMachineTesting
