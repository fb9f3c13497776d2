#pragma once
// The ads SDK of a run and the summary lines of the ads and the promo banners:
// - InstallAds("dummy") leaves the SDK back-end absent (the ads service grants every ad through its
//   dummy); InstallAds("sdk:completed|skipped|failed|never") installs it over the in-process SDK, whose
//   shows last 2 s of game time and end so ("never": no answer), pumped at the end of every frame;
// - "  ads: BACKEND, requests N (Finished F, Skipped S, Failed X)\n" counts the answers RecordAnswer
//   was given this run;
// - "  banners: A active of T; cached NAME (banner, icon), ...; downloads D, failed E\n" from the
//   banner service's list, its cache and its downloads.
#include <memory>
#include <string>

#include "Services/ConcreteServices/Advertisement/AdsData.h"
#include "platform/Ads/IAdsSdk.h"

namespace Engine {
class Runtime;
}

namespace Content::Scenes {

class AdsBannersSceneContent {
public:
    struct Installed {
        bool sdk = false;
        std::shared_ptr<Platform::IAdsSdk> previous;
    };
    static Installed InstallAds(const std::string& mode, Engine::Runtime& runtime);
    static void UninstallAds(const Installed& installed);
    static void RecordAnswer(Services::ConcreteServices::Advertisement::AdsResult result);
    // Both lines while a services manager exists; else "".
    static std::string Summary();
};

}  // namespace Content::Scenes
