/*
 * Stores the effect records in one vector and announces additions and removals. Lookups are linear
 * and match on carrier id plus effect id. Progress is changed by callers through the pointer from
 * GetEffectData, which raises no event here.
 */
#include "CommonCode/Scriptable/Powerups/EffectsModel.h"

#include <algorithm>

namespace Effects::PowerupEffects {

void EffectsModel::InjectData(std::shared_ptr<EffectsModelData> data) {
    // data_ is never left null, which is why the other methods dereference it unchecked.
    data_ = data ? std::move(data) : std::make_shared<EffectsModelData>();
}

EffectHandlerData* EffectsModel::GetEffectData(int handlerId, const std::string& effectId) {
    auto& records = data_->handlerEffects;
    auto it = std::find_if(records.begin(), records.end(), [&](const EffectHandlerData& r) {
        return r.HandlerId == handlerId && r.EffectId == effectId;
    });
    return it == records.end() ? nullptr : &*it;
}

// Returns copies, so a caller can loop over them while records are added or removed.
std::vector<EffectHandlerData> EffectsModel::GetEffectsData(int handlerId) const {
    std::vector<EffectHandlerData> out;
    for (const auto& r : data_->handlerEffects)
        if (r.HandlerId == handlerId) out.push_back(r);
    return out;
}

bool EffectsModel::IsExists(int handlerId, const std::string& effectId) {
    return GetEffectData(handlerId, effectId) != nullptr;
}

void EffectsModel::Add(int handlerId, const std::string& effectId, float progress) {
    // Does not look for duplicates: the caller checks IsExists first, as
    // EffectsController::AddEffect does.
    data_->handlerEffects.push_back({handlerId, effectId, progress});
    // Copied before raising, since a listener that changes the records could invalidate a
    // reference into the vector.
    const EffectHandlerData added = data_->handlerEffects.back();
    OnEffectAdded.Raise(added);
}

void EffectsModel::Remove(int handlerId, const std::string& effectId) {
    auto& records = data_->handlerEffects;
    auto it = std::find_if(records.begin(), records.end(), [&](const EffectHandlerData& r) {
        return r.HandlerId == handlerId && r.EffectId == effectId;
    });
    if (it == records.end()) return;
    // Copied before the erase, so listeners receive the full record when it is already out of the
    // model.
    const EffectHandlerData removed = *it;
    records.erase(it);
    OnEffectRemoved.Raise(removed);
}

void EffectsModel::RemoveAll() {
    // Takes the front afresh each time instead of iterating, so listeners may remove records
    // meanwhile.
    while (!data_->handlerEffects.empty()) {
        const EffectHandlerData first = data_->handlerEffects.front();
        Remove(first);
    }
}

}  // namespace Effects::PowerupEffects
