#pragma once
// The records of the running effects (handler id, effect id, progress), persisted by the framework's
// driver; at most one record per handler id and effect id.
#include <memory>
#include <string>
#include <vector>

#include "Architecture/Core/Model/Model.h"
#include "Architecture/Providers/State/IDataHandler.h"
#include "CommonCode/Scriptable/Powerups/EffectsModelData.h"
#include "engine/events/Event.h"

namespace Effects::PowerupEffects {

class EffectsModel : public Architecture::Core::Model::Model,
                     public Architecture::State::Providers::IDataHandler<EffectsModelData> {
public:
    using RecordEvent = Engine::Event<const EffectHandlerData&>;

    std::shared_ptr<EffectsModelData> Data(
        Architecture::State::Providers::DataTag<EffectsModelData> = {}) const override {
        return data_;
    }
    // A missing record becomes an empty one.
    void InjectData(std::shared_ptr<EffectsModelData> data) override;
    void StateUpdated() override {}

    // The first record of that carrier and effect, or none. Valid until the records change.
    EffectHandlerData* GetEffectData(int handlerId, const std::string& effectId);
    std::vector<EffectHandlerData> GetEffectsData(int handlerId) const;
    bool IsExists(int handlerId, const std::string& effectId);
    void Add(int handlerId, const std::string& effectId, float progress);
    // Removes the first matching record and raises OnEffectRemoved with it; nothing without one.
    void Remove(int handlerId, const std::string& effectId);
    void Remove(const EffectHandlerData& record) { Remove(record.HandlerId, record.EffectId); }
    // Every record, each announced.
    void RemoveAll();

    RecordEvent OnEffectAdded;
    RecordEvent OnEffectRemoved;
    // Kept for the record contract; never raised.
    Engine::Event<> OnSerialize;

private:
    std::shared_ptr<EffectsModelData> data_ = std::make_shared<EffectsModelData>();
};

}  // namespace Effects::PowerupEffects

ENGINE_TYPE_AS(EffectsPowerupEffectsEffectsModel, Effects::PowerupEffects::EffectsModel,
               "Effects.PowerupEffects.EffectsModel")
    .Base<Architecture::Core::Model::Model>();
