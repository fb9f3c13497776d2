#pragma once
// Shows that a copy of an event's handler list is a value of its own: three class-wide handler lists
// (each starts with one handler logging "act1", "act2", "act3"); assigning one list to another copies
// the handlers as they are, and changing a list replaces it whole.
// Call(): _act1 = _act2; _act3's handlers are added to _act2; logs "|ACT 1|", raises _act1, logs
// "|ACT 2|", raises _act2. The first call logs "|ACT 1|", "act2", "|ACT 2|", "act2", "act3".
#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace Tools::Development {

class ActionTest : public Engine::Component {
public:
    using Action = std::vector<std::function<void()>>;

    static inline Action _act1;
    static inline Action _act2;
    static inline Action _act3;

    void OnEnable() override { _act1 = _act2; }
    void Call();

    // The lists as the class starts them.
    static void ResetActions();
    static void Raise(const Action& action);
};

}  // namespace Tools::Development
