#pragma once
// A bundle the manager holds, with the number of requests that refer to it.
#include <memory>

#include "engine/bundles/ContentBundle.h"

namespace Patterns::Loaders::AssetBundles {

struct LoadedAssetBundle {
    explicit LoadedAssetBundle(std::shared_ptr<Engine::ContentBundle> bundle) : m_AssetBundle(std::move(bundle)) {}
    std::shared_ptr<Engine::ContentBundle> m_AssetBundle;
    int m_ReferencedCount = 1;
};

}  // namespace Patterns::Loaders::AssetBundles
