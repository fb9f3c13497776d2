#pragma once
// Restores the premium account on every slot load: a legacy experience rate above 1 (the device
// float "EXPERIENCE_RATE_KEY", read hash-guarded with the default 1 and deleted once found above 1)
// or a bought premium pack (a "ShopHistoryData" row with ShopId 1001) starts the premium effect on
// the player. The shop's premium grant calls AddEffect too. A start replaces a premium effect that
// already runs (one copy on the player). A scene singleton.
#include <memory>

#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "CommonCode/Scriptable/Powerups/PremiumAccountEffect.h"
#include "engine/events/Event.h"

namespace Effects::PowerupEffects {

class PremiumAccountEffectController
    : public Patterns::Portable::Singletons::SingletonMono<PremiumAccountEffectController> {
public:
    static constexpr const char* EXPERIENCE_RATE_KEY = "EXPERIENCE_RATE_KEY";
    static constexpr int PremiumShopId = 1001;

    void Load(int slot);
    void OnPlayerStart();
    void AddEffect();

    void OnEnable() override;
    void OnDisable() override;

    // Editor-set.
    std::shared_ptr<PremiumAccountEffect> _effect;

private:
    Engine::EventToken onLoad_;
};

}  // namespace Effects::PowerupEffects
