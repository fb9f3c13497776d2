#pragma once
// A settings asset that plays a visual effect for some data (a hit, a contact).
#include "engine/resources/SettingsAsset.h"

namespace Game::Environment::Effector {

template <class T>
class AbstractVisualEffector : public Engine::SettingsAsset {
public:
    using Engine::SettingsAsset::SettingsAsset;
    virtual void ExecuteEffect(const T& data) = 0;
};

}  // namespace Game::Environment::Effector
