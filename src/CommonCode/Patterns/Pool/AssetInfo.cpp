/*
 * Registers the component with its base and its three strings, each under its member's own name.
 */
#include "CommonCode/Patterns/Pool/AssetInfo.h"

#include "engine/types/TypeRegistry.h"

namespace Patterns::Pool {

ENGINE_TYPE(AssetInfo, "Patterns.Pool.AssetInfo")
    .Base<Engine::Component>()
    .Field("assetName", &AssetInfo::assetName)
    .Field("poolName", &AssetInfo::poolName)
    .Field("bundleName", &AssetInfo::bundleName);

}  // namespace Patterns::Pool
