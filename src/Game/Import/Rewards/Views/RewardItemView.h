#pragma once
// One reward tile: icon, rarity sprite, rarity frame colour, glow and amount text. Its button runs
// OnClick when one is set.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Game/Import/Rewards/Views/RewardAsset.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class RewardItemView : public RewardAsset {
public:
    std::function<void()> OnClick;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Image> rareIcon;
    Engine::Ref<Engine::Image> rareFrame;
    Engine::Ref<Engine::Image> light;
    Engine::Ref<Engine::Text> count;
    std::string _description;                 // no operation uses it
    std::shared_ptr<Engine::Sprite> _sprite;  // no operation uses it
    Engine::Ref<Engine::Button> button;

    void OnCreate() override;

    void Initialize(const std::string& description, std::function<void()> click, std::shared_ptr<Engine::Sprite> sprite,
                    std::shared_ptr<Engine::Sprite> rareSprite);
    // rareIcon shows the sprite when both are present.
    void SetRare(std::shared_ptr<Engine::Sprite> sprite);
    // icon shows a given sprite and is enabled exactly when one is given.
    void SetIcon(std::shared_ptr<Engine::Sprite> sprite);
    void SetDescription(const std::string& text);
    // rareFrame takes the colour (white without one); its object is active exactly with a colour.
    void SetFrameColor(std::optional<Engine::Color> color);
    // light shows the sprite as its override and takes the colour (white without one).
    void SetLight(std::shared_ptr<Engine::Sprite> sprite, std::optional<Engine::Color> color);
};

ENGINE_TYPE(RewardItemView, "RewardItemView").Base<RewardAsset>();
