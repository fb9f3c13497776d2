#pragma once
// One live offer group: its trigger conditions, its member offers (in the model's offer order), the
// fallback offer (none when the fallback row is not loaded) and the cooldown that replaces each
// member's own.
#include <cstdint>
#include <memory>
#include <vector>

#include "Game/Offers/Conditions/ConditionEntity.h"
#include "Game/Offers/Entities/OfferEntity.h"

namespace Scripts::Offers {

class OffersGroupEntity {
public:
    OffersGroupEntity(std::int32_t groupId, std::vector<std::shared_ptr<ConditionEntity>> conditions,
                      std::vector<std::shared_ptr<OfferEntity>> offers, std::shared_ptr<OfferEntity> fallbackOffer,
                      std::int32_t cooldownSeconds)
        : GroupId(groupId),
          Conditions(std::move(conditions)),
          Offers(std::move(offers)),
          FallbackOffer(std::move(fallbackOffer)),
          Cooldown(Engine::TimeSpan::FromSeconds(cooldownSeconds)) {}

    std::int32_t GroupId;
    std::vector<std::shared_ptr<ConditionEntity>> Conditions;
    std::vector<std::shared_ptr<OfferEntity>> Offers;
    std::shared_ptr<OfferEntity> FallbackOffer;
    Engine::TimeSpan Cooldown;

    // Some member is showing at `now` (nothing reads it).
    bool IsActive(const Engine::DateTime& now) const {
        for (const auto& o : Offers)
            if (o && o->AvailableUntil && *o->AvailableUntil > now) return true;
        return false;
    }
};

}  // namespace Scripts::Offers
