#pragma once
// One banner of the remote list: its name (also its cache files' name), whether it is active, its pick
// weight, the addresses of its icon and banner images, how their bytes are decoded, and the address
// opened when it is tapped.
#include <string>

#include "engine/types/TypeRegistry.h"

namespace Wrappers::Banners {

struct BannerInfo {
    std::string Name;
    bool IsActive = false;
    bool Precache = false;  // not read
    float Mass = 0.0f;
    std::string IconURL;
    std::string BannerURL;
    std::string BannerFormat;
    std::string PromotionURL;

    static constexpr std::size_t MaxNameLength = 64;
    // A name that is safe as a file name: not empty, at most 64 characters, no separator, no "..",
    // no control character. The error says why not.
    static bool IsSafeName(const std::string& name, std::string* error = nullptr);
};

ENGINE_TYPE(BannerInfo, "Wrappers.Banners.BannerInfo")
    .Field("Name", &BannerInfo::Name)
    .Field("IsActive", &BannerInfo::IsActive)
    .Field("Precache", &BannerInfo::Precache)
    .Field("Mass", &BannerInfo::Mass)
    .Field("IconURL", &BannerInfo::IconURL)
    .Field("BannerURL", &BannerInfo::BannerURL)
    .Field("BannerFormat", &BannerInfo::BannerFormat)
    .Field("PromotionURL", &BannerInfo::PromotionURL);

}  // namespace Wrappers::Banners
