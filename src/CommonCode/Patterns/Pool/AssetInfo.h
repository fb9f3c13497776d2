#pragma once
// Names a pooled asset carries in scene data (its asset, pool and bundle); nothing reads them.
#include <string>

#include "engine/core/Component.h"

namespace Patterns::Pool {

class AssetInfo : public Engine::Component {
public:
    std::string assetName;
    std::string poolName;
    std::string bundleName;

    const std::string& AssetName() const { return assetName; }
    const std::string& PoolName() const { return poolName; }
    const std::string& BundleName() const { return bundleName; }
};

}  // namespace Patterns::Pool
