#pragma once
// Base of the effect assets: an id and the carrier (T) the effect runs on. Putting an effect on a
// carrier copies the asset and runs Begin on the copy; End reverts it.
#include <string>

#include "engine/core/Ref.h"
#include "engine/resources/SettingsAsset.h"

namespace Effects::PowerupEffects {

template <class T>
class GenericEffect : public Engine::SettingsAsset {
public:
    virtual const std::string& EffectId() const { return _effectId; }
    T* Handler() const { return handler_.Get(); }
    void SetHandler(T* handler) { handler_ = handler; }

    virtual void Begin(T* handler) = 0;
    virtual void Apply() = 0;
    virtual void Revert() = 0;
    virtual void End(T* handler) = 0;

    // Editor-set.
    std::string _effectId;

private:
    Engine::Ref<T> handler_;
};

}  // namespace Effects::PowerupEffects
