#pragma once
// The bundle configuration of the content base's bundle folder, and its scene-to-bundle pairs.
#include <string>
#include <utility>
#include <vector>

#include "CommonCode/Portable/Extensions/Pair.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Loaders {

// Scene name (_key) to bundle name (_value); in JSON {"_key":..,"_value":..}.
class PairStringString : public Extensions::Pair<std::string, std::string> {
public:
    PairStringString() = default;
    PairStringString(std::string key, std::string value) : Pair(std::move(key), std::move(value)) {}
    static Engine::TypeRegistration Register();
};

struct BundlesConfig {
    BundlesConfig() = default;
    BundlesConfig(int version, std::string manifestBundlesName, std::string size, std::vector<std::string> baseBundles,
                  std::vector<PairStringString> possibleScenes)
        : version(version),
          ManifestBundlesName(std::move(manifestBundlesName)),
          Size(std::move(size)),
          BaseBundles(std::move(baseBundles)),
          PossibleScenes(std::move(possibleScenes)) {}

    int version = 0;
    std::string ManifestBundlesName;
    std::string Size;  // megabytes, as text
    std::vector<std::string> BaseBundles;
    std::vector<PairStringString> PossibleScenes;
};

// A storage service's error document: <AmazonError><Code/><Message/><RequestId/><HostId/></AmazonError>.
struct AmazonError {
    std::string Code;
    std::string Message;
    std::string RequestId;
    std::string HostId;
};

}  // namespace Patterns::Loaders
