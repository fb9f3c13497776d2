#pragma once
// The offer view templates by object name (base name + a placement's postfix); the offer screens
// build their views from them.
#include <string>

#include "Architecture/Providers/ResourcesProvider/ScriptableAssetsCollection.h"
#include "engine/core/Object.h"

namespace Scripts::Offers {

class OffersViewCollection
    : public Architecture::Providers::ResourcesProvider::ScriptableAssetsCollection<Engine::Object> {
public:
    using ScriptableAssetsCollection::ScriptableAssetsCollection;
    // Length of the part after the last "_" (the whole name without one; 0 for an empty name).
    static int GetLengthPostfix(const std::string& name);
    // Editor action: orders the templates by that length, shortest first (stable).
    void Sort();
};

}  // namespace Scripts::Offers
