/*
 * Draws a random active banner in proportion to its Mass, tells whether a named banner is active,
 * and screens banner names for path parts and control characters. The pick without an argument
 * hands a random value to the overload taking r, so the same r over the same list gives the same
 * banner.
 */
#include "Wrappers/Banners/BannersConfig.h"

#include "engine/random/Random.h"

namespace Wrappers::Banners {

bool BannerInfo::IsSafeName(const std::string& name, std::string* error) {
    auto fail = [error](const char* why) {
        if (error) *error = why;
        return false;
    };
    if (name.empty()) return fail("the name is empty");
    if (name.size() > MaxNameLength) return fail("the name is longer than 64 characters");
    if (name.find("..") != std::string::npos) return fail("the name holds \"..\"");
    // Bytes are read as unsigned, so those of 0x80 and above, as in UTF-8 letters, are not taken
    // for negative values below 0x20.
    for (unsigned char c : name) {
        if (c == '/' || c == '\\') return fail("the name holds a path separator");
        if (c < 0x20 || c == 0x7f) return fail("the name holds a control character");
    }
    return true;
}

std::optional<BannerInfo> BannersConfig::GetRandomBanner() const { return GetRandomBanner(Engine::Random::Value()); }

std::optional<BannerInfo> BannersConfig::GetRandomBanner(float r) const {
    float total = 0.0f;
    for (const BannerInfo& banner : _banners)
        if (banner.IsActive) total += banner.Mass;
    if (total <= 0.0f) return std::nullopt;
    float sum = 0.0f;
    for (const BannerInfo& banner : _banners) {
        if (!banner.IsActive || banner.Mass <= 0.0f) continue;
        // With Masses 1 and 3 the running shares are 0.25 and 1: r = 0.2 gives the first banner, r
        // = 0.25 the second, as the comparison is strict.
        sum += banner.Mass / total;
        if (sum > r) return banner;
    }
    return std::nullopt;
}

bool BannersConfig::IsBannerActive(const std::string& bannerID) const {
    for (const BannerInfo& banner : _banners)
        if (banner.Name == bannerID && banner.IsActive) return true;
    return false;
}

}  // namespace Wrappers::Banners
