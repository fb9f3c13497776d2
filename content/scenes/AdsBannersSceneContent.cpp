/*
 * Chooses how ads are answered during a run and reports ads and promo banners as two lines of
 * text. Installing makes a scripted SDK current and hands back the one it replaced, which the
 * caller must keep and pass to the uninstall step to restore it. Recorded answers go into one
 * tally shared by the whole process; installing clears it and the summary reads it, so a run
 * should install before it records.
 */
#include "AdsBannersSceneContent.h"

#include <algorithm>
#include <map>
#include <typeindex>

#include "Services/ConcreteServices/Advertisement/AdvertisementManager.h"
#include "Services/Core/OptionalBackends.h"
#include "Services/Core/ServicesManager.h"
#include "Services/Core/ServicesManagerAccess.h"
#include "Wrappers/Banners/BannerController.h"
#include "engine/core/Runtime.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "platform/Ads/ScriptedAdsSdk.h"

namespace Content::Scenes {

using Services::ConcreteServices::Advertisement::AdsResult;
using Services::ConcreteServices::Advertisement::AdvertisementManager;

namespace {
// A result that was never recorded has no entry, so readers must treat a missing key as zero.
std::map<AdsResult, int>& Answers() {
    static std::map<AdsResult, int> answers;
    return answers;
}
}  // namespace

AdsBannersSceneContent::Installed AdsBannersSceneContent::InstallAds(const std::string& mode,
                                                                     Engine::Runtime& runtime) {
    // Clearing comes before the mode is examined, so a run without the SDK also starts from zero.
    Answers().clear();
    Installed installed;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. "sdk:failed" passes; "dummy" or any other text returns with sdk false, and
    // UninstallAds then does nothing.
    if (mode.rfind("sdk:", 0) != 0) {
        Services::Core::OptionalBackends::Uninstall(AdvertisementManager::SdkBehaviourName);
        return installed;
    }
    using Outcome = Platform::ScriptedAdsSdk::ShowOutcome;
    // Dropping four characters turns "sdk:failed" into "failed". An ending that matches none of
    // the names, even an empty one, counts as Completed.
    const std::string end = mode.substr(4);
    Platform::ScriptedAdsSdk::PlacementScript script;
    script.Show = end == "skipped"  ? Outcome::Skipped
                  : end == "failed" ? Outcome::Failed
                  : end == "never"  ? Outcome::Never
                                    : Outcome::Completed;
    script.ShowSeconds = 2.0;
    auto sdk = std::make_shared<Platform::ScriptedAdsSdk>();
    sdk->SetDefaultScript(script);
    // The scripted SDK becomes current before the back-end is installed, so the back-end never
    // starts over the previous one.
    installed.previous = Platform::AdsPlatform::SetCurrent(sdk);
    installed.sdk = true;
    // The handler's copy of the shared pointer keeps the SDK alive for as long as the runtime
    // keeps the handler.
    runtime.AddPhaseHandler(Engine::FramePhase::EndOfFrame, [&runtime, sdk] { sdk->Pump(runtime.Time().time); });
    Services::Core::OptionalBackends::Install(AdvertisementManager::SdkBehaviourName);
    return installed;
}

void AdsBannersSceneContent::UninstallAds(const Installed& installed) {
    if (!installed.sdk) return;
    Services::Core::OptionalBackends::Uninstall(AdvertisementManager::SdkBehaviourName);
    Platform::AdsPlatform::SetCurrent(installed.previous);
}

void AdsBannersSceneContent::RecordAnswer(AdsResult result) { ++Answers()[result]; }

namespace {
// The back-end reads "none" when Behaviour throws a logic_error or when its type is not in the
// registry.
std::string AdsLine(Services::Core::ServicesManager& services) {
    auto ads = services.GetService<AdvertisementManager>();
    if (!ads) return "  ads: no service\n";
    std::string backEnd = "none";
    try {
        auto& behaviour = ads->Behaviour();
        if (const Engine::TypeInfo* type = Engine::TypeRegistry::Find(std::type_index(typeid(behaviour))))
            backEnd = type->Name();
    } catch (const std::logic_error&) {
    }
    int total = 0;
    // The total sums recorded answers, so a show that ends without one is not in it.
    for (const auto& [result, count] : Answers()) total += count;
    auto count = [](AdsResult r) {
        auto it = Answers().find(r);
        return std::to_string(it == Answers().end() ? 0 : it->second);
    };
    return "  ads: " + backEnd + ", requests " + std::to_string(total) + " (Finished " + count(AdsResult::Finished) +
           ", Skipped " + count(AdsResult::Skipped) + ", Failed " + count(AdsResult::Failed) + ")\n";
}

std::string BannersLine(Services::Core::ServicesManager& services) {
    auto banners = services.GetService<Wrappers::Banners::BannerController>();
    if (!banners) return "  banners: no service\n";
    const auto config = banners->ReceivedConfig();
    int active = 0, total = 0;
    std::vector<std::string> names;
    if (config)
        for (const auto& banner : config->Banners()) {
            ++total;
            if (banner.IsActive) ++active;
            names.push_back(banner.Name);
        }
    // Sorting makes the line independent of the order in which the config lists its banners.
    std::sort(names.begin(), names.end());
    std::string cached;
    if (const auto& cache = banners->Cache())
        for (const std::string& name : names) {
            // A name becomes part of a file path, so one that fails this test is not looked up,
            // though it still counts in the totals.
            if (!Wrappers::Banners::BannerInfo::IsSafeName(name)) continue;
            const std::string folder = cache->Folder() + "/";
            // A single file stands for both pictures and is shown as "(banner, icon)"; with just
            // an icon file the entry reads "(icon)", and with neither the banner is left out.
            const bool single = Engine::Files::Exists(folder + cache->SingleFile(name));
            const bool banner = single || Engine::Files::Exists(folder + cache->BannerFile(name));
            const bool icon = single || Engine::Files::Exists(folder + cache->IconFile(name));
            if (!banner && !icon) continue;
            cached += (cached.empty() ? "" : ", ") + name + " (" + (banner ? "banner" : "") +
                      (banner && icon ? ", " : "") + (icon ? "icon" : "") + ")";
        }
    const auto& downloads = banners->Downloads();
    return "  banners: " + std::to_string(active) + " active of " + std::to_string(total) + "; cached " +
           (cached.empty() ? "none" : cached) + "; downloads " + std::to_string(downloads.downloads) + ", failed " +
           std::to_string(downloads.failed) + "\n";
}
}  // namespace

std::string AdsBannersSceneContent::Summary() {
    auto* services = Services::Core::CurrentServicesManager();
    if (!services) return {};
    return AdsLine(*services) + BannersLine(*services);
}

}  // namespace Content::Scenes
