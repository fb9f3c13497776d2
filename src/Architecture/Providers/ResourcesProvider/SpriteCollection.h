#pragma once
// A scene collection of sprites (icons of shop tabs and effect descriptions).
#include <string>

#include "Architecture/Providers/ResourcesProvider/MonoAssetsCollection.h"
#include "engine/resources/Sprite.h"

namespace Architecture::Providers::ResourcesProvider {

class SpriteCollection : public MonoAssetsCollection<Engine::Sprite> {
public:
    Engine::Sprite* ToSprite(const std::string& name) { return GetObject(name); }
};

}  // namespace Architecture::Providers::ResourcesProvider
