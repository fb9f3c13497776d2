#pragma once
// The level provider before the player exists: level 0, never changes.
#include "Game/Core/CraftSystem/ILevelProvider.h"

namespace Game::Craft {

class DummyLevelProvider : public ILevelProvider {
public:
    std::int32_t Level() const override { return 0; }
    Engine::Event<std::int32_t>& OnLevelChanged() override { return onLevelChanged_; }

private:
    Engine::Event<std::int32_t> onLevelChanged_;
};

ENGINE_TYPE(DummyLevelProvider, "Game.Craft.DummyLevelProvider").Implements<ILevelProvider>();

}  // namespace Game::Craft
