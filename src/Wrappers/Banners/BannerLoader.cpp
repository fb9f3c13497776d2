/*
 * Fetches banner images and stores them in the shared cache. ProcessConfig picks the banners that
 * need files, Request starts one download per address, and Await polls it once a frame until
 * Finish decodes the bytes and adds the sprite. Decode reads the size from the image header first,
 * so an oversized picture is turned down before memory for its pixels is taken. pendingRequests
 * and the counters have no lock, so these steps belong on one thread.
 */
#include "Wrappers/Banners/BannerLoader.h"

#include <algorithm>
#include <utility>

#include <webp/decode.h>

#include "engine/log/Debug.h"
#include "engine/resources/Sprite.h"

namespace Wrappers::Banners {

namespace {

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Reads n bytes, most significant first: 0x02 0x80 with n = 2 gives 2 * 256 + 128 = 640. The
// caller must check that at + n stays inside b.
std::uint32_t BigEndian(const std::vector<std::uint8_t>& b, std::size_t at, int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | b[at + i];
    return v;
}

// The image's size from its header, without decoding it; false when the header cannot be read.
bool HeaderSize(const std::vector<std::uint8_t>& b, const std::string& format, long& width, long& height) {
    if (format == ".png") {
        static const std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        // The PNG width fills bytes 16 to 19 and the height bytes 20 to 23, so 24 bytes must be
        // there before either is read.
        if (b.size() < 24 || !std::equal(sig, sig + 8, b.begin())) return false;
        width = BigEndian(b, 16, 4);
        height = BigEndian(b, 20, 4);
        return true;
    }
    if (format == ".jpg") {
        if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return false;
        std::size_t at = 2;
        // Walks the JPEG segments that follow the two start bytes. The highest index read is at +
        // 8, which the loop condition keeps in range.
        while (at + 9 < b.size()) {
            if (b[at] != 0xFF) return false;
            const std::uint8_t marker = b[at + 1];
            const std::size_t length = BigEndian(b, at + 2, 2);
            // Markers C0 to CF start a frame and carry the size, except C4, C8 and CC, which have
            // other uses.
            const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (frame) {
                height = BigEndian(b, at + 5, 2);
                width = BigEndian(b, at + 7, 2);
                return true;
            }
            // The length counts its own two bytes but not the two marker bytes: a segment at 2
            // with length 16 puts the next one at 2 + 2 + 16 = 20. Less than 2 is malformed.
            if (length < 2) return false;
            at += 2 + length;
        }
        return false;
    }
    if (format == ".webp") {
        int w = 0, h = 0;
        if (!WebPGetInfo(b.data(), b.size(), &w, &h)) return false;
        width = w;
        height = h;
        return true;
    }
    return false;
}

}  // namespace

BannerLoader::BannerLoader(std::shared_ptr<BannersCache> cache, BannersConfig config,
                           std::shared_ptr<Counters> counters)
    : bannersCache(std::move(cache)), _config(std::move(config)), counters_(std::move(counters)) {}

std::shared_ptr<Engine::Texture> BannerLoader::Decode(const std::vector<std::uint8_t>& bytes, const std::string& format,
                                                      std::string* error) {
    auto fail = [error](std::string why) -> std::shared_ptr<Engine::Texture> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (format != ".png" && format != ".jpg" && format != ".webp") return fail("unknown format \"" + format + "\"");
    if (bytes.size() > MaxDownloadBytes) return fail("the download is larger than 8 MiB");
    long width = 0, height = 0;
    if (!HeaderSize(bytes, format, width, height)) return fail("undecodable " + format + " image");
    // At the limit, 4096 x 4096 pixels of 4 bytes take 64 MiB, which bounds what a small
    // compressed file can make the decoder allocate.
    if (width <= 0 || height <= 0 || width > MaxImageSide || height > MaxImageSide)
        return fail("the image is " + std::to_string(width) + "x" + std::to_string(height) +
                    ", above 4096 pixels on a side");
    if (format == ".webp") {
        int w = 0, h = 0;
        std::uint8_t* rgba = WebPDecodeRGBA(bytes.data(), bytes.size(), &w, &h);
        if (!rgba) return fail("undecodable .webp image");
        // WebPDecodeRGBA returns a buffer that the caller owns, so the pixels are copied out
        // before WebPFree releases it.
        std::vector<std::uint8_t> pixels(rgba, rgba + static_cast<std::size_t>(w) * h * 4);
        WebPFree(rgba);
        auto texture = std::make_shared<Engine::Texture>();
        if (!texture->SetPixels(w, h, std::move(pixels))) return fail("undecodable .webp image");
        return texture;
    }
    auto texture = Engine::Texture::Decode(bytes);
    if (!texture) return fail("undecodable " + format + " image");
    return texture;
}

void BannerLoader::ProcessConfig(const BannersConfig& config) {
    _config = config;
    for (const BannerInfo& info : _config.Banners()) {
        if (!info.IsActive) continue;
        std::string why;
        if (!BannerInfo::IsSafeName(info.Name, &why)) {
            Engine::Debug::LogError("[BannerLoader] Refused banner name \"" + info.Name + "\": " + why);
            continue;
        }
        // One missing file makes the banner uncached, so both its images are requested again even
        // when the other is on disk.
        if (bannersCache->IsCached(info)) continue;
        if (!info.BannerURL.empty()) Request(info, info.BannerURL, true);
        if (!info.IconURL.empty()) Request(info, info.IconURL, false);
    }
}

void BannerLoader::Failed(const std::string& url, const std::string& reason) {
    ++counters_->failed;
    Engine::Debug::LogError("Banner " + url + " download failed: " + reason);
}

void BannerLoader::Request(const BannerInfo& info, const std::string& url, bool isBanner) {
    ++counters_->downloads;
    if (!StartsWith(url, "http://") && !StartsWith(url, "https://")) {
        Failed(url, "only http:// and https:// addresses are downloaded");
        return;
    }
    auto request = Engine::WebRequest::Get(url);
    pendingRequests.push_back(request);
    request->Send();
    // shared_from_this needs a loader owned by a shared_ptr. The coroutine keeps that pointer and
    // its own copy of info, because it outlives this call and the controller may replace the
    // loader meanwhile.
    Await(shared_from_this(), request, info, isBanner).Forget();
}

Engine::Task<> BannerLoader::Await(std::shared_ptr<BannerLoader> self, std::shared_ptr<Engine::WebRequest> request,
                                   BannerInfo info, bool isBanner) {
    while (!request->IsDone()) co_await Engine::NextFrame{};
    self->Finish(request, info, isBanner);
}

void BannerLoader::Finish(const std::shared_ptr<Engine::WebRequest>& request, const BannerInfo& info, bool isBanner) {
    if (!request->Succeeded()) {
        Failed(request->Url(),
               request->Error().empty() ? "HTTP " + std::to_string(request->ResponseCode()) : request->Error());
        Release(request);
        return;
    }
    std::string why;
    // Decoding must come before Release, which disposes the request that holds the bytes.
    auto texture = Decode(request->Bytes(), info.BannerFormat, &why);
    Release(request);
    if (!texture) {
        Failed(request->Url(), why);
        return;
    }
    texture->SetName(info.Name);
    // Each download carries one image; BannersCache::Add joins the banner and icon of the same
    // name.
    BannerData data;
    data.Name = info.Name;
    (isBanner ? data.BannerSprite : data.IconSprite) = Engine::Sprite::FromTexture(texture);
    bannersCache->Add(data);
}

void BannerLoader::Release(const std::shared_ptr<Engine::WebRequest>& request) {
    std::erase(pendingRequests, request);
    request->Dispose();
}

void BannerLoader::CleanCache(const BannersConfig& config) {
    auto active = [&config](const std::string& name) { return config.IsBannerActive(name); };
    auto strip = [](const std::string& file, const std::string& suffix) {
        return file.size() > suffix.size() && file.compare(file.size() - suffix.size(), suffix.size(), suffix) == 0
                   ? file.substr(0, file.size() - suffix.size())
                   : std::string();
    };
    // File names lose their suffix to find the banner: "SaleBanner" and "SaleIcon" both stay while
    // "Sale" is active. The full name is tried too, since an older single file is named just
    // "Sale". Remove then goes through all three files of the banner, not just this one.
    for (const std::string& file : bannersCache->CachedFilesNames()) {
        const std::string banner = strip(file, "Banner"), icon = strip(file, "Icon");
        if (active(file) || (!banner.empty() && active(banner)) || (!icon.empty() && active(icon))) continue;
        bannersCache->Remove(!banner.empty() ? banner : !icon.empty() ? icon : file);
    }
}

}  // namespace Wrappers::Banners
