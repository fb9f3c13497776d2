/*
 * Holds the display data of one effect id and hands it out through the IEffectDescription getters.
 * EffectsDescriptionController matches records by the public effectId, and the effects UI then
 * reads the name, icon and text through the getters.
 */
#pragma once
// What the effects screen shows of one effect id: name, icon and description text.
#include <memory>
#include <string>

#include "Architecture/Providers/ResourcesProvider/SpriteCollection.h"
#include "CommonCode/Scriptable/Powerups/IEffectDescription.h"
#include "engine/core/Ref.h"
#include "engine/resources/Sprite.h"

namespace Olm::Reusable::Scriptable::Powerups {

class EffectDescription : public Effects::PowerupEffects::IEffectDescription {
public:
    EffectDescription() = default;
    // Sets the id and the sprites only; name, icon and text stay empty until assigned. In the
    // initializer the outer effectId is the member, the inner one the parameter.
    EffectDescription(std::string effectId, Architecture::Providers::ResourcesProvider::SpriteCollection* sprites)
        : effectId(std::move(effectId)), sprites_(sprites) {}

    std::shared_ptr<Engine::Sprite> Icon() const override { return icon; }
    std::string Name() const override { return name; }
    // The format text as it is.
    std::string Description() const override { return descriptionFormat; }
    // Null for a default-constructed description, since the constructor above is what fills the
    // reference.
    Architecture::Providers::ResourcesProvider::SpriteCollection* Sprites() const { return sprites_.Get(); }

    // Editor-set.
    std::string name;
    // Compared exactly with a record's EffectId; of two descriptions sharing an id, the first
    // listed wins.
    std::string effectId;
    std::shared_ptr<Engine::Sprite> icon;
    std::string descriptionFormat;

private:
    Engine::Ref<Architecture::Providers::ResourcesProvider::SpriteCollection> sprites_;
};

}  // namespace Olm::Reusable::Scriptable::Powerups

ENGINE_TYPE_AS(OlmReusableScriptablePowerupsEffectDescription, Olm::Reusable::Scriptable::Powerups::EffectDescription,
               "Olm.Reusable.Scriptable.Powerups.EffectDescription")
    .Implements<Effects::PowerupEffects::IEffectDescription>();
