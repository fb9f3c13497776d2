/*
 * Draws process-wide event ids from 1; 0 stays the empty token.
 */
#include "engine/events/Event.h"

#include <atomic>

namespace Engine::detail {

std::uint64_t NextEventToken() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1);
}

}  // namespace Engine::detail
