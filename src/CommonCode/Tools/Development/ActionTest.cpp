/*
 * Demonstrates value semantics of handler lists held in static vectors, which all instances share,
 * so calls build on each other's results. ResetActions gives the starting lists, and Call
 * reassigns them and raises two.
 */
#include "CommonCode/Tools/Development/ActionTest.h"

#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Development {

ENGINE_TYPE(ActionTest, "Tools.Development.ActionTest").Base<Engine::Component>();

namespace {
// Runs ResetActions during static initialization, so the lists are filled before any instance uses
// them.
[[maybe_unused]] const bool actionsStarted = [] {
    ActionTest::ResetActions();
    return true;
}();
}  // namespace

void ActionTest::ResetActions() {
    _act1 = {[] { Engine::Debug::Log("act1"); }};
    _act2 = {[] { Engine::Debug::Log("act2"); }};
    _act3 = {[] { Engine::Debug::Log("act3"); }};
}

void ActionTest::Raise(const Action& action) {
    // Iterating over a copy keeps the loop valid even if a handler replaces or grows the list
    // being raised.
    const Action snapshot = action;
    for (const auto& handler : snapshot) handler();
}

void ActionTest::Call() {
    // _act1 takes the handlers _act2 has before the join. After a first call from the starting
    // lists, a second one logs act2, act3 under ACT 1 and act2, act3, act3 under ACT 2.
    _act1 = _act2;
    Action joined = _act2;
    joined.insert(joined.end(), _act3.begin(), _act3.end());
    _act2 = std::move(joined);
    Engine::Debug::Log("|ACT 1|");
    Raise(_act1);
    Engine::Debug::Log("|ACT 2|");
    Raise(_act2);
}

}  // namespace Tools::Development
