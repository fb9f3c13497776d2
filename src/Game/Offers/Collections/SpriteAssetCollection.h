#pragma once
// A settings-asset list of sprites, by name (the offers model's icons).
#include "Architecture/Providers/ResourcesProvider/ScriptableAssetsCollection.h"
#include "engine/resources/Sprite.h"

namespace Scripts::Offers {

class SpriteAssetCollection
    : public Architecture::Providers::ResourcesProvider::ScriptableAssetsCollection<Engine::Sprite> {
public:
    using ScriptableAssetsCollection::ScriptableAssetsCollection;
};

}  // namespace Scripts::Offers
