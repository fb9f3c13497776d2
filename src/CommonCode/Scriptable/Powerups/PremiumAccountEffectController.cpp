/*
 * Decides on each load whether the player gets the premium effect. The load event, subscribed
 * between OnEnable and OnDisable, runs through Load into OnPlayerStart, which checks the stored
 * rate and the purchase rows and then calls AddEffect.
 */
#include "CommonCode/Scriptable/Powerups/PremiumAccountEffectController.h"

#include "CommonCode/Portable/Extensions/Anticheat/SafePlayerPrefs.h"
#include "CommonCode/Scriptable/Powerups/PlayerCarrier.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Game/Shop/ShopHistoryData.h"
#include "engine/types/TypeRegistry.h"

namespace Effects::PowerupEffects {

ENGINE_TYPE(PremiumAccountEffectController, "Effects.PowerupEffects.PremiumAccountEffectController");

using Patterns::SaveSystems::SaveController;

void PremiumAccountEffectController::OnEnable() {
    onLoad_ = SaveController::OnLoad().Add(this, &PremiumAccountEffectController::Load);
}

void PremiumAccountEffectController::OnDisable() { SaveController::OnLoad().Remove(onLoad_); }

void PremiumAccountEffectController::Load(int /*slot*/) { OnPlayerStart(); }

void PremiumAccountEffectController::OnPlayerStart() {
    using Patterns::Portable::Extensions::Anticheat::SafePlayerPrefs;
    const float rate = SafePlayerPrefs::GetFloat(EXPERIENCE_RATE_KEY, 1.0f);
    // A later load then reads the default 1, so from there on the purchase row decides.
    if (rate > 1.0f) SafePlayerPrefs::DeleteKey(EXPERIENCE_RATE_KEY);
    bool bought = false;
    // Without a database, bought stays false and the stored rate alone decides.
    if (auto db = Game::DataBase::DataBaseManager::GameDataBase())
        bought = db->GetRecord<ShopHistoryData>(
                     [](const ShopHistoryData& row) { return row.ShopId == PremiumShopId; }) != nullptr;
    if (rate > 1.0f || bought) AddEffect();
}

void PremiumAccountEffectController::AddEffect() {
    // While there is no player carrier, the call applies nothing and keeps no request for later.
    if (auto* carrier = PlayerCarrier::Current()) carrier->ApplyEffect(_effect);
}

}  // namespace Effects::PowerupEffects
