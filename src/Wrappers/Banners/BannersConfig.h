#pragma once
// The remote list of promo banners, and the weighted pick among the active ones.
#include <optional>
#include <string>
#include <vector>

#include "Wrappers/Banners/BannerInfo.h"

namespace Wrappers::Banners {

class BannersConfig {
public:
    int Version = 0;  // not read
    std::vector<BannerInfo> _banners;

    const std::vector<BannerInfo>& Banners() const { return _banners; }
    // A banner picked by weight with a uniform random number in [0, 1]; none when no active banner has
    // a positive weight.
    std::optional<BannerInfo> GetRandomBanner() const;
    // The pick for a given r: walking the active banners of positive Mass in order, the first whose
    // running share of the total weight exceeds r.
    std::optional<BannerInfo> GetRandomBanner(float r) const;
    bool IsBannerActive(const std::string& bannerID) const;
};

ENGINE_TYPE(BannersConfig, "Wrappers.Banners.BannersConfig")
    .Field("Version", &BannersConfig::Version)
    .Field("_banners", &BannersConfig::_banners);

}  // namespace Wrappers::Banners
