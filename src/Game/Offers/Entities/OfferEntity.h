#pragma once
// One live offer, built from an "Offers" row, its saved record (may be null) and the model's
// conditions. The dates and counters are written only by the offers model; the show history is the
// saved record's own list (shared).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Offers/Conditions/ConditionEntity.h"
#include "Game/Offers/Configs/OfferPlacementId.h"
#include "Game/Offers/Configs/OffersConfig.h"
#include "engine/text/DateTime.h"

namespace Scripts::Offers {

namespace MVC::Models::Data {
class OfferSaveData;
}

class OfferEntity {
public:
    // Throws std::invalid_argument with OfferLists::BadListError when a numeric list does not read.
    OfferEntity(const OffersConfig& config, const MVC::Models::Data::OfferSaveData* saved,
                const std::vector<std::shared_ptr<ConditionEntity>>& conditions);

    std::int32_t OfferId = 0;
    std::vector<std::shared_ptr<ConditionEntity>> Conditions;
    std::vector<std::shared_ptr<ConditionEntity>> ForcedCondition;
    bool IsOn = false;
    bool Notifications = false;
    std::int32_t RewardId = 0;
    std::vector<OfferPlacementId> PlacementIds;
    OfferPlacementId CurrentPlacement = OfferPlacementId::None;  // set by the screens
    std::string LableText;
    std::vector<std::int32_t> ExcludedOffers;
    std::string ViewPrefabName;
    Engine::TimeSpan Lifetime;
    Engine::TimeSpan Cooldown;
    std::int32_t Priority = 0;
    std::int32_t PurchaseLimit = 0;
    std::int32_t ShowLimit = 0;
    std::optional<Engine::DateTime> AvailableUntil;   // end of the current show window
    std::optional<Engine::DateTime> NextAvailableAt;  // earliest next activation
    bool IsExcluded = false;                          // nothing sets it
    std::int32_t PurchaseCount = 0;
    std::int32_t ShownCount = 0;
    std::shared_ptr<std::vector<Engine::DateTime>> ShowHistory = std::make_shared<std::vector<Engine::DateTime>>();
    std::string MiniViewPrefab;
    std::vector<std::int32_t> ActivatedPlacements;  // displayed in during the current window

    bool IsInStock() const { return PurchaseCount < PurchaseLimit || PurchaseLimit == -1; }
};

}  // namespace Scripts::Offers
