/*
 * Builds the live offers, conditions and groups from config rows and keeps each offer in step with
 * its saved record. Initialize joins the two; afterwards a show opens the window and counts it,
 * and a purchase or an ignore closes the window and starts the cooldown. These changes go to the
 * record first and are copied to the live offer, then Serialize stores them. A purchase also asks
 * the save controller to commit the slot at once.
 */
#include "Game/Offers/MVC/Models/OffersModel.h"

#include <algorithm>
#include <exception>

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Providers/ResourcesProvider/ResourcesManager.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Game/NewScripts/CoreLogic/Tasks/StoredRecordCheck.h"
#include "Game/Offers/Configs/OfferLists.h"
#include "Services/ConcreteServices/ApplicationLogger/GameException.h"
#include "engine/log/Debug.h"

namespace Scripts::Offers::MVC::Models {

using Data::OfferSaveData;
using Services::ConcreteServices::GameException;

void OffersModel::Inject() {
    if (auto* root = Architecture::Core::AbstractArchitectureManager::Instance())
        Game::NewScripts::CoreLogic::Tasks::CheckStoredRecord(
            *root, Architecture::State::Providers::DataType::Of<Data::OffersData>(), "OfferModel");
}

void OffersModel::OnDestroyed() {
    Serialize();
    ModelMono::OnDestroyed();
}

// The order matters: offers and groups share the condition objects built first, and groups find
// their members and fallback among the offers already loaded.
void OffersModel::Initialize() {
    Rows<ConditionEntity> conditions;
    for (const auto& row : _conditionsConfigs)
        if (row && !row->Id.empty()) conditions.push_back(std::make_shared<ConditionEntity>(*row));
    _conditions = conditions;

    _offers.clear();
    for (const auto& row : _offersConfigs) {
        if (!row) continue;
        // Null for an offer never loaded before; the entity is then built from its row alone.
        std::shared_ptr<OfferSaveData> saved = Record(row->OfferId);
        std::shared_ptr<OfferEntity> offer;
        try {
            offer = std::make_shared<OfferEntity>(*row, saved.get(), conditions);
        } catch (const std::invalid_argument& e) {
            // A bad row costs only its own offer; the loop goes on with the next one.
            Engine::Debug::LogError(e.what(), this);
            continue;
        }
        // Checked before a record is made, so a switched-off offer gets no new record, while one
        // it already has stays in the data.
        if (offer->IsExcluded || !offer->IsOn) continue;
        if (!saved) {
            saved = std::make_shared<OfferSaveData>(*offer);
            _data->Offers.push_back(saved);
            // Both sides now hold the same list, so a show added through the record is seen by the
            // offer too.
            offer->ShowHistory = saved->ShowHistory;
        }
        _offers.push_back(offer);
    }

    if (!_offerGroup.delivered) {
        Engine::Debug::LogWarning("[OfferModel] No offer group rows: offers are evaluated without groups", this);
        return;
    }
    Rows<OffersGroupEntity> groups;
    for (const auto& row : _offerGroup.value) {
        if (!row) continue;
        Rows<ConditionEntity> triggers;
        // Triggers come out in the order of the condition rows, not of this list, and an id
        // without a condition is dropped silently.
        const auto triggerIds = OfferLists::SplitIds(row->ConditionTriggers);
        for (const auto& c : conditions)
            if (std::find(triggerIds.begin(), triggerIds.end(), c->Id()) != triggerIds.end()) triggers.push_back(c);
        // Only loaded offers are searched, so a switched-off fallback is null here; the group is
        // still built without it.
        std::shared_ptr<OfferEntity> fallback = Offer(row->FallbackOfferId);
        if (!fallback)
            Engine::Debug::LogError(
                "[OfferModel] Fallback offer " + std::to_string(row->FallbackOfferId) + " not loaded", this);
        std::vector<std::int32_t> memberIds;
        // An empty list is logged but still gives a group without members, whereas a list that
        // does not read as numbers drops the whole group.
        if (OfferLists::SplitIds(row->OffersId, ",").empty()) {
            Engine::Debug::LogError(std::string("OffersId") + " is Empty", this);
        } else if (auto ids = OfferLists::ToNumbers(row->OffersId, ",")) {
            memberIds = *ids;
        } else {
            Engine::Debug::LogError(OfferLists::BadListError("OfferGroups", row->GroupId), this);
            continue;
        }
        Rows<OfferEntity> members;
        for (const auto& o : _offers)
            if (std::find(memberIds.begin(), memberIds.end(), o->OfferId) != memberIds.end()) members.push_back(o);
        // With ids 5, 6 and 7 and offer 6 switched off, two members stand against three ids: the
        // error is logged and the group keeps the two.
        if (members.size() != memberIds.size()) Engine::Debug::LogError("Offers Not Found For offers Group", this);
        groups.push_back(std::make_shared<OffersGroupEntity>(row->GroupId, std::move(triggers), std::move(members),
                                                             std::move(fallback), row->Cooldown));
    }
    _groups = std::move(groups);
}

OffersViewCollection* OffersModel::GetOffersViewCollection() const {
    auto* resources = GetResourcesManager();
    return resources ? resources->GetCollection<OffersViewCollection>() : nullptr;
}

OfferHUDIconViewCollection* OffersModel::GetOfferHUDIconViewCollection() {
    // The cached pointer does not own the collection; the life token tells whether it still
    // exists. A failed lookup leaves an empty token, so the next call tries again.
    if (_cachedOfferHUDIconViewCollection && !_cachedHudLife.expired()) return _cachedOfferHUDIconViewCollection;
    auto* resources = GetResourcesManager();
    _cachedOfferHUDIconViewCollection = resources ? resources->GetCollection<OfferHUDIconViewCollection>() : nullptr;
    _cachedHudLife =
        _cachedOfferHUDIconViewCollection ? _cachedOfferHUDIconViewCollection->LifeToken() : std::weak_ptr<void>();
    return _cachedOfferHUDIconViewCollection;
}

// Scans every row to catch duplicates, which throw; without a row the caller gets a default
// config.
PlacementsConfig OffersModel::GetPlacementConfig(OfferPlacementId placement) const {
    std::shared_ptr<PlacementsConfig> found;
    for (const auto& row : _placementsConfigs) {
        if (!row || row->Id != static_cast<std::int32_t>(placement)) continue;
        if (found) throw GameException("[OfferModel] Several placement rows " + std::to_string(row->Id));
        found = row;
    }
    return found ? *found : PlacementsConfig{};
}

// Unlike the placement lookup, a missing row throws here. Rows of switched-off offers are found as
// well.
OffersConfig OffersModel::GetOffersConfig(std::int32_t offerId) const {
    std::shared_ptr<OffersConfig> found;
    for (const auto& row : _offersConfigs) {
        if (!row || row->OfferId != offerId) continue;
        if (found) throw GameException("[OfferModel] Several offer rows " + std::to_string(offerId));
        found = row;
    }
    if (!found) throw GameException("[OfferModel] No offer row " + std::to_string(offerId));
    return *found;
}

Engine::Sprite* OffersModel::GetMiniOfferIcon(std::int32_t offerId) const {
    for (const auto& row : _offersConfigs)
        if (row && row->OfferId == offerId)
            return IconCollection ? IconCollection->GetObject(row->MiniViewPrefab) : nullptr;
    return nullptr;
}

// Reads the saved record, so it also answers for an offer that is not loaded now.
std::int32_t OffersModel::GetOfferShowCount(std::int32_t offerId) const {
    auto record = Record(offerId);
    return record ? record->ShownCount : 0;
}

// Sorted by window end, soonest first, with equal ends in model order. Windows that have already
// passed are not filtered out.
Rows<OfferEntity> OffersModel::GetLastAvailableOffers() const {
    Rows<OfferEntity> out;
    for (const auto& o : _offers)
        if (o->AvailableUntil) out.push_back(o);
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return *a->AvailableUntil < *b->AvailableUntil; });
    return out;
}

std::shared_ptr<OfferEntity> OffersModel::GetLastAvailableOffer() const {
    auto offers = GetLastAvailableOffers();
    return offers.empty() ? nullptr : offers.front();
}

// Matches by id and answers the first group holding the offer, or null when groups were never set
// up.
std::shared_ptr<OffersGroupEntity> OffersModel::GetGroupByOffer(std::int32_t offerId) const {
    if (!_groups) return nullptr;
    for (const auto& group : *_groups) {
        if (!group) {
            Engine::Debug::LogException("Null reference offerGroupEntity", "Exception", this);
            continue;
        }
        for (const auto& member : group->Offers) {
            if (!member) {
                Engine::Debug::LogException("Null offerEntity in group " + std::to_string(group->GroupId), "Exception",
                                            this);
                continue;
            }
            if (member->OfferId == offerId) return group;
        }
    }
    return nullptr;
}

// Matches by object identity, so a copy of a loaded offer finds no group. Throws when groups were
// never set up, where GetGroupByOffer answers null.
std::shared_ptr<OffersGroupEntity> OffersModel::GetGroup(const OfferEntity& offer) const {
    if (!_groups) throw GameException("[OfferModel] Groups Not Initialized");
    for (const auto& group : *_groups)
        for (const auto& member : group->Offers)
            if (member.get() == &offer) return group;
    return nullptr;
}

bool OffersModel::UpdateExceedingDailyShowLimit(std::int32_t offerId) const {
    auto offer = Offer(offerId);
    if (!offer || offer->ShowLimit == -1) return false;
    // The comparison is strict: with a limit of 3, three shows in the history answer false and a
    // fourth answers true. The cast keeps it signed.
    return static_cast<std::int64_t>(offer->ShowHistory->size()) > offer->ShowLimit;
}

void OffersModel::SetOfferAsShown(std::int32_t offerId, const std::vector<std::int32_t>& placements) {
    auto offer = Offer(offerId);
    auto record = Record(offerId);
    if (!offer || !record) {
        Engine::Debug::LogError("[OfferModel] No loaded offer " + std::to_string(offerId), this);
        return;
    }
    const Engine::DateTime now = Engine::DateTime::Now();
    // Only the first show opens the window. With a lifetime of 24 hours, shows at 10:00 and 15:00
    // both leave the end at 10:00 the next day.
    if (!record->AvailableUntil) {
        record->AvailableUntil = now + offer->Lifetime;
        offer->AvailableUntil = record->AvailableUntil;
    }
    record->ShowHistory->push_back(now);
    offer->ShowHistory = record->ShowHistory;
    record->ShownCount += 1;
    offer->ShownCount = record->ShownCount;
    offer->ActivatedPlacements.insert(offer->ActivatedPlacements.end(), placements.begin(), placements.end());
    Serialize();
}

// Closes the window on both sides and counts the cooldown from now, not from the old window end. A
// group's cooldown replaces the offer's own: ended at 10:00 with 2 hours for the group and 24 for
// the offer, it is available again at 12:00. Callers must serialize afterwards.
void OffersModel::EndWindow(OfferEntity& offer, OfferSaveData& record) {
    record.AvailableUntil.reset();
    offer.AvailableUntil.reset();
    auto group = GetGroupByOffer(offer.OfferId);
    record.NextAvailableAt = Engine::DateTime::Now() + (group ? group->Cooldown : offer.Cooldown);
    offer.NextAvailableAt = record.NextAvailableAt;
    offer.ActivatedPlacements.clear();
}

void OffersModel::SetOfferAsPurchased(std::int32_t offerId) {
    auto offer = Offer(offerId);
    auto record = Record(offerId);
    if (!offer || !record) {
        Engine::Debug::LogError("[OfferModel] No loaded offer " + std::to_string(offerId), this);
        return;
    }
    record->PurchaseCount += 1;
    offer->PurchaseCount = record->PurchaseCount;
    EndWindow(*offer, *record);
    Serialize();
    // Comes after Serialize so that the slot is saved with the new count.
    CommitPurchase(offerId);
}

// A failure is only logged: the purchase count and cooldown set by the caller are not rolled back.
void OffersModel::CommitPurchase(std::int32_t offerId) {
    using Patterns::SaveSystems::SaveController;
    const std::string notSaved = "[OfferModel] Purchase of offer " + std::to_string(offerId) + " not saved yet";
    SaveController* saves = SaveController::Instance();
    const int slot = SaveController::GlobalSaveId();
    if (!saves || slot == SaveController::NoSaveId) {
        Engine::Debug::LogWarning(notSaved, this);
        return;
    }
    try {
        saves->SaveAll(slot);
    } catch (const std::exception&) {
        Engine::Debug::LogError(notSaved, this);  // SaveAll logged why; the record stays in the open transaction
        return;
    }
    // SaveAll can also return without having saved, so its result is checked besides the
    // exception.
    const auto& result = SaveController::LastSaveResult();
    if (!result || !result->saved) Engine::Debug::LogError(notSaved, this);
}

// Starts the same cooldown as a purchase but leaves the purchase count alone and does not commit
// the slot.
void OffersModel::SetOfferAsIgnored(std::int32_t offerId) {
    auto offer = Offer(offerId);
    auto record = Record(offerId);
    if (!offer || !record) {
        Engine::Debug::LogError("[OfferModel] No loaded offer " + std::to_string(offerId), this);
        return;
    }
    EndWindow(*offer, *record);
    Serialize();
}

// Offer and record are reset independently, so the count of an offer not loaded is cleared too.
// The show history stays, hence the show limit is unaffected, and nothing is serialized here.
void OffersModel::ResetShowCount(std::int32_t offerId) {
    auto offer = Offer(offerId);
    auto record = Record(offerId);
    if (offer) offer->ShownCount = 0;
    if (record) record->ShownCount = 0;
}

// The system may end a paused app without further notice, so the state is stored on the way out.
void OffersModel::ApplicationPauseHandler(bool paused) {
    if (paused) Serialize();
}

void OffersModel::ApplicationFocusHandler(bool focused) {
    if (!focused) Serialize();
}

std::shared_ptr<OfferEntity> OffersModel::Offer(std::int32_t offerId) const {
    for (const auto& o : _offers)
        if (o->OfferId == offerId) return o;
    return nullptr;
}

// Also finds records of offers that are not loaded, so a record does not imply an offer. Null
// entries in the stored list are skipped.
std::shared_ptr<OfferSaveData> OffersModel::Record(std::int32_t offerId) const {
    for (const auto& r : _data->Offers)
        if (r && r->OfferId == offerId) return r;
    return nullptr;
}

}  // namespace Scripts::Offers::MVC::Models
