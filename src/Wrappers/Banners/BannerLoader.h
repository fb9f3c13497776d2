#pragma once
// Downloads the images of a banner list into the cache: for every active banner in list order whose
// images are not all cached, its banner image then its icon (an empty address is skipped). Every
// request stays in pendingRequests until it ends, failed or not.
//
// Only "http://" and "https://" addresses are asked for; a download above 8 MiB or an image above
// 4096 pixels on a side is refused before decoding; a banner whose name is no safe file name is
// refused and never downloaded. Each failure logs "Banner <address> download failed: <reason>" and
// caches nothing.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "Wrappers/Banners/BannersCache.h"
#include "Wrappers/Banners/BannersConfig.h"
#include "engine/tasks/Task.h"
#include "engine/web/WebRequest.h"

namespace Wrappers::Banners {

class BannerLoader : public std::enable_shared_from_this<BannerLoader> {
public:
    static constexpr std::size_t MaxDownloadBytes = 8u * 1024u * 1024u;
    static constexpr int MaxImageSide = 4096;

    // Counts shared by the loaders of one service: requests started and requests that failed.
    struct Counters {
        int downloads = 0;
        int failed = 0;
    };

    BannerLoader(std::shared_ptr<BannersCache> cache, BannersConfig config,
                 std::shared_ptr<Counters> counters = std::make_shared<Counters>());

    void ProcessConfig(const BannersConfig& config);
    // Deletes every cached file whose banner is not active in the list.
    void CleanCache(const BannersConfig& config);

    int PendingCount() const { return static_cast<int>(pendingRequests.size()); }
    const Counters& Stats() const { return *counters_; }

    // The image in the bytes, decoded by format (".png", ".jpg", ".webp"); null with the reason.
    static std::shared_ptr<Engine::Texture> Decode(const std::vector<std::uint8_t>& bytes, const std::string& format,
                                                   std::string* error);

private:
    void Request(const BannerInfo& info, const std::string& url, bool isBanner);
    static Engine::Task<> Await(std::shared_ptr<BannerLoader> self, std::shared_ptr<Engine::WebRequest> request,
                                BannerInfo info, bool isBanner);
    void Finish(const std::shared_ptr<Engine::WebRequest>& request, const BannerInfo& info, bool isBanner);
    void Failed(const std::string& url, const std::string& reason);
    void Release(const std::shared_ptr<Engine::WebRequest>& request);

    std::shared_ptr<BannersCache> bannersCache;
    BannersConfig _config;
    std::vector<std::shared_ptr<Engine::WebRequest>> pendingRequests;
    std::shared_ptr<Counters> counters_;
};

}  // namespace Wrappers::Banners
