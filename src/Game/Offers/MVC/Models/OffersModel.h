#pragma once
// The offers state of the current slot, a scene model of the game scene. It receives the "Offers",
// "Conditions" and "Placements" rows (InjectBalance) and the "OfferGroups" rows (the marked field)
// from the balance delivery, and the slot's OffersData from the persistence driver, and builds the
// live conditions, offers and groups on its first frame. It records displays, purchases and ends in
// both the live offer and its saved record; the controller decides when.
//
// - Loading: a condition row without an id is skipped; an offer row switched off makes no offer and
//   no new record (an old record stays); an offer row whose numeric list does not read is skipped
//   with "[OfferModel] Bad list in Offers row " + id; group members that are not loaded are left out
//   ("Offers Not Found For offers Group"); a fallback that is not loaded leaves the group without one
//   ("[OfferModel] Fallback offer " + id + " not loaded"). Without group rows Groups stays absent (one
//   warning).
// - Saving: a display and an end write the record into the slot's open transaction at once; a
//   purchase does too and then saves the slot (SaveController::SaveAll), so a bought offer's count
//   is committed before the frame ends. A record that does not read is set aside (an error line) and
//   the model starts from an empty one.
// - Every date is the device's local time at the call (Engine::DateTime::Now).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Architecture/Core/Model/ModelMono.h"
#include "Architecture/Providers/Balance/IBalanceHandler.h"
#include "Architecture/Providers/State/IDataHandler.h"
#include "Game/Offers/Collections/OfferHUDIconViewCollection.h"
#include "Game/Offers/Collections/OffersViewCollection.h"
#include "Game/Offers/Collections/SpriteAssetCollection.h"
#include "Game/Offers/Configs/ConditionsConfig.h"
#include "Game/Offers/Configs/OffersConfig.h"
#include "Game/Offers/Configs/OffersGroupConfig.h"
#include "Game/Offers/Configs/PlacementsConfig.h"
#include "Game/Offers/Entities/OfferEntity.h"
#include "Game/Offers/Entities/OffersGroupEntity.h"
#include "Game/Offers/MVC/Models/Data/OffersData.h"

namespace Scripts::Offers::MVC::Models {

template <class T>
using Rows = std::vector<std::shared_ptr<T>>;

// The marked group field; it also tells whether rows were delivered at all. It asks for its rows by
// the row type: a provider of any type (the JSON files) would otherwise be asked for the list type,
// whose file does not exist.
class OfferGroupField : public Architecture::Providers::Balance::InjectBalanceAttribute<OffersGroupConfig> {
public:
    using InjectBalanceAttribute::InjectBalanceAttribute;
    std::type_index FieldType() const override { return typeid(OffersGroupConfig); }
    void Store(const Architecture::Providers::Balance::BalanceRows& rows) override {
        InjectBalanceAttribute::Store(rows);
        delivered = true;
    }
    void Set(Rows<OffersGroupConfig> rows) {
        value = std::move(rows);
        delivered = true;
    }
    bool delivered = false;
};

class OffersModel : public Architecture::Core::Model::ModelMono,
                    public Architecture::State::Providers::IDataHandler<Data::OffersData>,
                    public Architecture::Providers::Balance::IBalanceHandler<OffersConfig>,
                    public Architecture::Providers::Balance::IBalanceHandler<ConditionsConfig>,
                    public Architecture::Providers::Balance::IBalanceHandler<PlacementsConfig> {
public:
    const Rows<OfferEntity>& Offers() const { return _offers; }
    // Absent until initialization.
    const std::optional<Rows<ConditionEntity>>& Conditions() const { return _conditions; }
    // Absent until initialization, and when no group rows were delivered.
    const std::optional<Rows<OffersGroupEntity>>& Groups() const { return _groups; }

    // Editor-set icon sprites.
    std::shared_ptr<SpriteAssetCollection> IconCollection;
    // Looked up in the resources registry at every read.
    OffersViewCollection* GetOffersViewCollection() const;
    // Looked up on the first read and kept while the asset exists.
    OfferHUDIconViewCollection* GetOfferHUDIconViewCollection();

    // The group rows (the marked field).
    OfferGroupField _offerGroup{this};

    // ---- the framework's steps
    void OnDestroyed() override;  // writes the record, then leaves the registry
    void Inject() override;       // sets a stored record that does not read aside
    void Initialize() override;   // builds conditions, offers and groups
    void Subscribe() override {}
    void Unsubscribe() override {}
    void InjectBalance(const Rows<OffersConfig>& rows) override { _offersConfigs = rows; }
    void InjectBalance(const Rows<ConditionsConfig>& rows) override { _conditionsConfigs = rows; }
    void InjectBalance(const Rows<PlacementsConfig>& rows) override { _placementsConfigs = rows; }
    std::shared_ptr<Data::OffersData> Data(
        Architecture::State::Providers::DataTag<Data::OffersData> = {}) const override {
        return _data;
    }
    void InjectData(std::shared_ptr<Data::OffersData> data) override {
        _data = data ? std::move(data) : std::make_shared<Data::OffersData>();
    }
    void StateUpdated() override {}

    // ---- lookups
    // The only row with the id; an empty row when none; GameException when several.
    PlacementsConfig GetPlacementConfig(OfferPlacementId placement) const;
    // The only row with the id; GameException when none or several.
    OffersConfig GetOffersConfig(std::int32_t offerId) const;
    Engine::Sprite* GetMiniOfferIcon(std::int32_t offerId) const;
    std::int32_t GetOfferShowCount(std::int32_t offerId) const;
    // Offers with a window, the earliest end first (equal ends in model order).
    Rows<OfferEntity> GetLastAvailableOffers() const;
    std::shared_ptr<OfferEntity> GetLastAvailableOffer() const;
    std::shared_ptr<OffersGroupEntity> GetGroupByOffer(std::int32_t offerId) const;
    // GameException "[OfferModel] Groups Not Initialized" while Groups is absent.
    std::shared_ptr<OffersGroupEntity> GetGroup(const OfferEntity& offer) const;
    bool UpdateExceedingDailyShowLimit(std::int32_t offerId) const;

    // ---- recording (ids of loaded offers only)
    void SetOfferAsShown(std::int32_t offerId, const std::vector<std::int32_t>& placements);
    void SetOfferAsPurchased(std::int32_t offerId);
    void SetOfferAsIgnored(std::int32_t offerId);
    void ResetShowCount(std::int32_t offerId);

    // ---- application hooks; nothing calls them
    void ApplicationPauseHandler(bool paused);
    void ApplicationFocusHandler(bool focused);
    void ApplicationQuitHandler() {}

private:
    std::shared_ptr<OfferEntity> Offer(std::int32_t offerId) const;
    std::shared_ptr<Data::OfferSaveData> Record(std::int32_t offerId) const;
    // Ends the window and starts the cooldown on both.
    void EndWindow(OfferEntity& offer, Data::OfferSaveData& record);
    void CommitPurchase(std::int32_t offerId);

    Rows<OfferEntity> _offers;
    std::optional<Rows<ConditionEntity>> _conditions;
    std::optional<Rows<OffersGroupEntity>> _groups;
    std::shared_ptr<Data::OffersData> _data = std::make_shared<Data::OffersData>();
    Rows<OffersConfig> _offersConfigs;
    Rows<ConditionsConfig> _conditionsConfigs;
    Rows<PlacementsConfig> _placementsConfigs;
    OfferHUDIconViewCollection* _cachedOfferHUDIconViewCollection = nullptr;
    std::weak_ptr<void> _cachedHudLife;
};

}  // namespace Scripts::Offers::MVC::Models

ENGINE_TYPE_AS(ScriptsOffersOffersModel, Scripts::Offers::MVC::Models::OffersModel,
               "Scripts.Offers.MVC.Models.OffersModel")
    .Base<Architecture::Core::Model::ModelMono>();
