#pragma once
// The offer icon presenters by object name, plus one editor-set default presenter.
#include <memory>

#include "Architecture/Providers/ResourcesProvider/ScriptableAssetsCollection.h"
#include "engine/core/Object.h"

namespace Scripts::Offers {

class OfferHUDIconViewCollection
    : public Architecture::Providers::ResourcesProvider::ScriptableAssetsCollection<Engine::Object> {
public:
    using ScriptableAssetsCollection::ScriptableAssetsCollection;
    Engine::Object* GetDefaultOfferHud() const { return defaultOfferHud.get(); }
    std::shared_ptr<Engine::Object> defaultOfferHud;
};

}  // namespace Scripts::Offers
