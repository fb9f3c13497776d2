#pragma once
// The base of the reward tile views (RewardItemView, RewardLastView).
#include "engine/core/Component.h"
#include "engine/types/TypeRegistry.h"

class RewardAsset : public Engine::Component {
public:
    ~RewardAsset() override = 0;
};
inline RewardAsset::~RewardAsset() = default;

ENGINE_TYPE(RewardAsset, "RewardAsset").Base<Engine::Component>();
