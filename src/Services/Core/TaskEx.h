#pragma once
// Awaiting two typed tasks together.
#include <utility>

#include "engine/tasks/Task.h"

namespace Services::Core {

template <class T1, class T2>
struct WhenAllResult {
    T1 result1;
    T2 result2;
};

class TaskEx {
public:
    // Completes when both have completed; a failure of either (the first in order) faults the result.
    template <class T1, class T2>
    static Engine::Task<WhenAllResult<T1, T2>> WhenAll(Engine::Task<T1> task1, Engine::Task<T2> task2) {
        co_await Engine::WhenAll(task1, task2);
        co_return WhenAllResult<T1, T2>{task1.Result(), task2.Result()};
    }
};

}  // namespace Services::Core
