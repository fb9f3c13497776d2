/*
 * Groups one banner's sprites; either may be null, and one of them is enough for IsInitialized to
 * return true.
 */
#pragma once
// A banner's images in memory.
#include <memory>
#include <string>

#include "engine/resources/Sprite.h"

namespace Wrappers::Banners {

struct BannerData {
    std::string Name;
    std::shared_ptr<Engine::Sprite> BannerSprite;
    std::shared_ptr<Engine::Sprite> IconSprite;

    bool IsInitialized() const { return BannerSprite || IconSprite; }
};

}  // namespace Wrappers::Banners
