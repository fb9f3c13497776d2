#pragma once
// The item-usage family's names; no behaviour of their own yet.

namespace Game::UI {

class ItemUsage {
public:
    class EatEvent {};
};

}  // namespace Game::UI
