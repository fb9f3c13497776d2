#pragma once
// The project's list of settings assets; the root registers it and hands it to the services manager.
#include <memory>
#include <vector>

#include "Architecture/Providers/ResourcesProvider/ScriptableAssetsCollection.h"
#include "Architecture/Providers/Settings/ScriptableSettings.h"

namespace Game::GameSetups {

class SettingsCollection
    : public Architecture::Providers::ResourcesProvider::ScriptableAssetsCollection<ScriptableSettings> {
public:
    explicit SettingsCollection(std::string name = "SettingsCollection")
        : ScriptableAssetsCollection(std::move(name)) {}

    std::vector<std::shared_ptr<ScriptableSettings>>& SettingsList() { return assetsList; }
    const std::vector<std::shared_ptr<ScriptableSettings>>& Settings() const { return assetsList; }

    // The first settings asset that is an M, or null.
    template <class M>
    M* GetSettings() const {
        for (const auto& s : assetsList)
            if (auto* m = dynamic_cast<M*>(s.get())) return m;
        return nullptr;
    }
};

}  // namespace Game::GameSetups
