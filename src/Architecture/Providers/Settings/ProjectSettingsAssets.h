/*
 * Holds settings as plain public fields on ScriptableSettings subclasses. ProjectStructureSettings
 * is the one with logic: it joins its folder names into paths with forward slashes.
 */
#pragma once
// Project setting assets that nothing in the game reads.
#include <string>

#include "Architecture/Providers/Settings/ScriptableSettings.h"

namespace Game::GameSetups {

class ProjectStructureSettings : public ScriptableSettings {
public:
    static constexpr const char* AssetsFolder = "Assets";
    std::string ProjectFolder = "Project";
    std::string ConfigsFolder = "Configs";
    std::string ScriptableBalanceFolder = "ScriptableBalance";
    std::string GoogleImporter = "GoogleImporter";

    // "Project/Configs/ScriptableBalance/" with the defaults.
    std::string BuildBalancePath() const {
        return ProjectFolder + "/" + ConfigsFolder + "/" + ScriptableBalanceFolder + "/";
    }
    std::string BuildGoogleImporterPath() const { return BuildBalancePath(); }
    // The path is relative to the project folder and must bring its own trailing slash, as none is
    // put before the file: "Configs/" and "a.asset" give "Assets/Project/Configs/a.asset" with the
    // defaults. A result of BuildBalancePath already starts with the project folder, which would
    // then appear twice.
    std::string BuildAssetDatabasePath(const std::string& path, const std::string& file) const {
        return std::string(AssetsFolder) + "/" + ProjectFolder + "/" + path + file;
    }
};

class AdvertiseSettings : public ScriptableSettings {
public:
    std::string projectIdGoogle;
    std::string projectIdAppStore;

protected:
    // The Android target's id.
    const std::string& ProjectId() const { return projectIdGoogle; }
};

class AnalyticsSettings : public ScriptableSettings {
public:
    int ProjectId = 0;
};

// Carries no settings values of its own and serves as a scope for the two nested types.
class IAPSettings : public ScriptableSettings {
public:
    class IAPPlatform {};
    enum class DistributePlatform { Android = 0, IOS = 1 };
};

}  // namespace Game::GameSetups
