#pragma once
// Weighted pick over an item array: r uniform in 0..1, the first item whose running total of weights
// exceeds r x (sum of weights); the item type's default when none does. Arrays of different lengths log
// the warning "Different Length"; only items that have a weight take part (items past the last
// weight are never picked, nothing is read past the weights).
#include <algorithm>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/random/Random.h"

namespace Weather {

class Extensions {
public:
    template <class T>
    static T RandomWithPercants(const std::vector<T>& items, const std::vector<float>& percents) {
        if (items.size() != percents.size()) Engine::Debug::LogWarning("Different Length");
        const std::size_t count = std::min(items.size(), percents.size());
        const float r = Engine::Random::Value();
        float sum = 0.0f;
        for (std::size_t i = 0; i < count; ++i) sum += percents[i];
        float total = 0.0f;
        for (std::size_t i = 0; i < count; ++i) {
            total += percents[i];
            if (total > r * sum) return items[i];
        }
        return T{};
    }
};

}  // namespace Weather
