#pragma once
// The settings asset of the reward panels: tile templates, the empty tile's sprites, the rarity
// frames (sprites named after the Rare values) and the rarity colours.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Architecture/Providers/ResourcesProvider/ScriptableAssetsCollection.h"
#include "Game/Import/Rewards/Views/RewardAsset.h"
#include "Game/Import/Rewards/Views/RewardItemView.h"
#include "Game/Import/Rewards/Views/RewardLastView.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/resources/Sprite.h"
#include "engine/types/TypeRegistry.h"

struct RareColor {
    std::string Rare;                               // the name of a Rare value
    Engine::Color RColor = Engine::Color::White();  // tint of a tile's rarity frame
    std::shared_ptr<Engine::Sprite> Light;          // a tile's glow picture
    Engine::Color LColor = Engine::Color::White();  // tint of the glow
};

class RewardAssetsCollection
    : public Architecture::Providers::ResourcesProvider::ScriptableAssetsCollection<RewardAsset> {
public:
    using ScriptableAssetsCollection::ScriptableAssetsCollection;

    Engine::Ref<RewardItemView> _firstRewardView;
    Engine::Ref<RewardLastView> _lastRewardView;
    Engine::Ref<RewardItemView> _rewardView;
    Engine::Ref<RewardItemView> _newRewardView;
    std::shared_ptr<Engine::Sprite> _voidSprite;
    std::shared_ptr<Engine::Sprite> _rareVoidSprite;
    std::vector<std::shared_ptr<Engine::Sprite>> _rareSprite;
    std::vector<::RareColor> _rareColor;

    RewardItemView* FirstRewardView() const { return _firstRewardView.Get(); }
    RewardLastView* LastRewardView() const { return _lastRewardView.Get(); }
    RewardItemView* RewardView() const { return _rewardView.Get(); }
    RewardItemView* NewRewardView() const { return _newRewardView.Get(); }
    const std::shared_ptr<Engine::Sprite>& VoidSprite() const { return _voidSprite; }
    const std::shared_ptr<Engine::Sprite>& RareVoidSprite() const { return _rareVoidSprite; }
    const std::vector<std::shared_ptr<Engine::Sprite>>& RareSprite() const { return _rareSprite; }
    const std::vector<::RareColor>& RareColor() const { return _rareColor; }
};

ENGINE_TYPE(RareColor, "RareColor");
ENGINE_TYPE(RewardAssetsCollection, "RewardAssetsCollection");
