/*
 * Builds a live offer by joining three sources: the table row gives the fixed settings, the
 * model's condition list gives the shared condition objects, and the saved record, if there is
 * one, gives counters and dates. Id lists go through OfferLists, and a bad numeric list throws, so
 * no half-built offer remains.
 */
#include "Game/Offers/Entities/OfferEntity.h"

#include <algorithm>
#include <stdexcept>

#include "Game/Offers/Configs/OfferLists.h"
#include "Game/Offers/MVC/Models/Data/OfferSaveData.h"

namespace Scripts::Offers {

namespace {

// Returns the conditions in the order of the full list, not of the ids. Ids are compared exactly
// and an unknown one is dropped without an error. The entities are shared, so a value stored in a
// condition is seen by each offer that uses it.
std::vector<std::shared_ptr<ConditionEntity>> Pick(const std::vector<std::shared_ptr<ConditionEntity>>& all,
                                                   const std::vector<std::string>& ids) {
    std::vector<std::shared_ptr<ConditionEntity>> out;
    for (const auto& c : all)
        if (c && std::find(ids.begin(), ids.end(), c->Id()) != ids.end()) out.push_back(c);
    return out;
}

std::vector<std::int32_t> Numbers(const std::string& text, std::int32_t offerId) {
    auto numbers = OfferLists::ToNumbers(text);
    if (!numbers) throw std::invalid_argument(OfferLists::BadListError("Offers", offerId));
    return *numbers;
}

}  // namespace

OfferEntity::OfferEntity(const OffersConfig& config, const MVC::Models::Data::OfferSaveData* saved,
                         const std::vector<std::shared_ptr<ConditionEntity>>& conditions)
    : OfferId(config.OfferId),
      Conditions(Pick(conditions, OfferLists::SplitIds(config.Conditions))),
      ForcedCondition(Pick(conditions, OfferLists::SplitIds(config.ForcedCondition))),
      IsOn(config.IsOn),
      Notifications(config.Notifications),
      RewardId(config.RewardId),
      LableText(config.LabelText),
      ExcludedOffers(Numbers(config.ExcludedOffers, config.OfferId)),
      ViewPrefabName(config.ViewPrefab),
      Lifetime(Engine::TimeSpan::FromSeconds(config.Lifetime)),
      Cooldown(Engine::TimeSpan::FromSeconds(config.Cooldown)),
      Priority(config.Priority),
      PurchaseLimit(config.PurchaseLimit),
      ShowLimit(config.ShowLimit),
      MiniViewPrefab(config.MiniViewPrefab) {
    for (std::int32_t n : Numbers(config.PlacementId, config.OfferId))
        PlacementIds.push_back(static_cast<OfferPlacementId>(n));
    if (saved) {
        PurchaseCount = saved->PurchaseCount;
        ShownCount = saved->ShownCount;
        NextAvailableAt = saved->NextAvailableAt;
        AvailableUntil = saved->AvailableUntil;
        // The pointer is taken over, not the dates, so additions show in the saved record as well.
        // A record without a list leaves the offer its own empty one.
        if (saved->ShowHistory) ShowHistory = saved->ShowHistory;
    }
}

}  // namespace Scripts::Offers
