#pragma once
// The overflow tile of a reward panel: "+" and the number of items it stands for.
#include <functional>
#include <string>

#include "Game/Import/Rewards/Views/RewardAsset.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class RewardLastView : public RewardAsset {
public:
    Engine::Ref<Engine::Text> count;
    Engine::Ref<Engine::Button> _button;

    // The button's run-time listeners are replaced by `click`.
    void Initialize(const std::string& text, std::function<void()> click);
};

ENGINE_TYPE(RewardLastView, "RewardLastView").Base<RewardAsset>();
