// Promo banners: the weighted pick, the cache folder and files, the downloads over a scripted web
// transport (refused names, addresses, sizes and bytes), the device check and the list's hand-over
// from the remote configuration's worker to the main thread.
#include <gtest/gtest.h>
#include <webp/encode.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "CommonCode/Tools/Extensions/AndroidExtension.h"
#include "Services/ConcreteServices/AppBackend/AppBackendService.h"
#include "Services/Core/GameEngineEventListener.h"
#include "Wrappers/Banners/BannerConfigReceiver.h"
#include "Wrappers/Banners/BannerController.h"
#include "Wrappers/Banners/BannerLoader.h"
#include "Wrappers/Banners/BannersCache.h"
#include "Wrappers/Banners/BannersConfig.h"
#include "Wrappers/RemoteConfig/RemoteConfigManager.h"
#include "engine/io/AddressOpener.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/serialization/JsonUtility.h"
#include "engine/web/FakeTransport.h"
#include "engine/web/WebTransport.h"
#include "platform/Core/AndroidBridge.h"
#include "platform/RemoteConfig/ScriptedRemoteConfig.h"
#include "support/EngineFixture.h"

using namespace Wrappers::Banners;
using CommonCode::Tools::Extensions::AndroidArchitecture;
using CommonCode::Tools::Extensions::AndroidExtension;

namespace {

// The name is moved into b.Name first, so the promotion address is built from the member; the
// parameter can't be relied on after the move. Banner("C", ...) therefore gets an address ending
// in "/C".
BannerInfo Banner(std::string name, bool active, float mass, std::string bannerUrl = {}, std::string iconUrl = {},
                  std::string format = ".png") {
    BannerInfo b;
    b.Name = std::move(name);
    b.IsActive = active;
    b.Mass = mass;
    b.BannerURL = std::move(bannerUrl);
    b.IconURL = std::move(iconUrl);
    b.BannerFormat = std::move(format);
    b.PromotionURL = "https://promo.example.com/" + b.Name;
    return b;
}

// Fills the same _banners field that the JSON reader fills, so a test can build a list without
// writing JSON.
BannersConfig List(std::vector<BannerInfo> banners) {
    BannersConfig c;
    c._banners = std::move(banners);
    return c;
}

// Gives a real encoded picture, so the bytes go through the actual decoder. The single colour lets
// a test probe any pixel to tell which image it got back.
std::vector<std::uint8_t> Png(int w, int h, Engine::Texture::Pixel colour) {
    Engine::Texture t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t.SetPixel(x, y, colour);
    return t.EncodeToPNG();
}

// Lossless encoding of the flat colour. The stride passed is w * 4 because the pixels are packed
// RGBA with no padding between rows.
std::vector<std::uint8_t> Webp(int w, int h, Engine::Texture::Pixel colour) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < w * h; ++i) rgba.insert(rgba.end(), colour.begin(), colour.end());
    std::uint8_t* out = nullptr;
    const std::size_t size = WebPEncodeLosslessRGBA(rgba.data(), w, h, w * 4, &out);
    // The encoder allocates the output buffer itself, so the bytes are copied out before WebPFree
    // releases it.
    std::vector<std::uint8_t> bytes(out, out + size);
    WebPFree(out);
    return bytes;
}

Engine::FakeReply Bytes(std::vector<std::uint8_t> body) {
    Engine::FakeReply r;
    r.body = std::move(body);
    return r;
}

TEST(BannersConfigTest, PicksByWeightAmongTheActiveBanners) {
    // Only the active weights count: A 3 + C 1 = 4, and B's 5 is left out. With r 0.5 the point is
    // 2, inside A's first 3; with r 0.8 it is 3.2, past A and so in C. Were B counted, r 0.5 would
    // land at 4.5 of 9, in B's share. With r 1.0 the point is 4, which lies below no share's end,
    // so nothing is picked and callers must handle an empty result.
    const BannersConfig abc = List({Banner("A", true, 3), Banner("B", false, 5), Banner("C", true, 1)});
    const struct {
        const char* name;
        BannersConfig config;
        float r;
        const char* picked;  // "" for none
    } cases[] = {
        {"r 0.5 falls in A's share", abc, 0.5f, "A"},
        {"r 0.8 falls in C's share", abc, 0.8f, "C"},
        {"r 0 picks the first", abc, 0.0f, "A"},
        {"r at the top picks none", abc, 1.0f, ""},
        {"all inactive", List({Banner("A", false, 3), Banner("B", false, 1)}), 0.2f, ""},
        {"all of weight 0", List({Banner("A", true, 0), Banner("B", true, 0)}), 0.2f, ""},
        {"a negative weight is skipped in the walk", List({Banner("A", true, -1), Banner("B", true, 2)}), 0.1f, "B"},
        {"empty", List({}), 0.5f, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto picked = c.config.GetRandomBanner(c.r);
        // An empty result is turned into an empty string so that it compares with the "" in the
        // table.
        EXPECT_EQ(picked ? picked->Name : std::string(), c.picked);
    }
    EXPECT_TRUE(abc.IsBannerActive("C"));
    EXPECT_FALSE(abc.IsBannerActive("B"));
    // "D" is not in the list at all; an unknown name answers false, just like an inactive banner.
    EXPECT_FALSE(abc.IsBannerActive("D"));
}

// The keys have to match the field names exactly as the remote side sends them, including the
// underscore of _banners; renaming a field would break reading the list.
TEST(BannersConfigTest, ReadsTheRemoteListByFieldName) {
    const auto parsed = Engine::JsonUtility::FromJson<BannersConfig>(
        R"({"Version":2,"_banners":[{"Name":"Pebbletoss","IsActive":true,"Mass":3,"IconURL":"http://h/i.png",)"
        R"("BannerURL":"http://h/b.png","BannerFormat":".png","PromotionURL":"https://p"}]})");
    ASSERT_TRUE(parsed.Ok());
    const BannersConfig& config = parsed.Value();
    ASSERT_EQ(config.Banners().size(), 1u);
    EXPECT_EQ(config.Banners()[0].Name, "Pebbletoss");
    EXPECT_FLOAT_EQ(config.Banners()[0].Mass, 3.0f);
    EXPECT_EQ(config.Banners()[0].IconURL, "http://h/i.png");
}

// Initialize gives false and leaves the state Failed for arm64-v8a alone. An unknown or empty
// architecture maps to None and still starts, so the check is a block list of one entry and not a
// list of supported devices.
TEST(BannersArchitectureTest, OnlyArm64TurnsTheServiceOff) {
    const struct {
        const char* osArch;
        AndroidArchitecture architecture;
        bool starts;
    } cases[] = {
        {"arm64-v8a", AndroidArchitecture::ARM64v8, false},
        {"armeabi-v7a", AndroidArchitecture::ARMv7, true},
        {"x86", AndroidArchitecture::X86, true},
        {"x86_64", AndroidArchitecture::X86_64, true},
        {"mips", AndroidArchitecture::None, true},
        {"", AndroidArchitecture::None, true},
    };
    // This is a plain TEST without the engine fixture, so it makes its own runtime before any
    // service is created.
    Engine::Runtime runtime;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.osArch);
        Platform::AndroidBridge::SetSystemProperty("os.arch", c.osArch);
        EXPECT_EQ(AndroidExtension::SystemArchitecture(), c.architecture);
        // A new controller for each row, so the state left by the previous architecture can't
        // influence the result.
        BannerController service;
        EXPECT_EQ(service.Initialize().Result(), c.starts);
        EXPECT_EQ(service.State(),
                  c.starts ? Services::Core::ServiceState::Success : Services::Core::ServiceState::Failed);
    }
    // The property lives in the static bridge and would leak into later tests. After the reset the
    // architecture reads as X86_64, one of those on which the service starts.
    Platform::AndroidBridge::Reset();
    EXPECT_EQ(AndroidExtension::SystemArchitecture(), AndroidArchitecture::X86_64);
}

// Gives each test an empty cache folder inside the temporary directory and a scripted transport,
// so no test touches the network or another test's files. The transport in force before is kept
// and put back at the end.
class BannersTest : public Testing::EngineFixture {
protected:
    BannersTest() {
        Engine::Paths::SetPersistentFolder(temp.Str());
        // The member initialisers further down have already run when this body starts, so
        // transport is a live object here even though it is declared later.
        previous = Engine::WebTransport::SetCurrent(transport);
    }
    ~BannersTest() override { Engine::WebTransport::SetCurrent(previous); }

    // Returns the file names found in the Promo folder. A folder that doesn't exist yet gives an
    // empty list, because the error code form of the iterator doesn't throw; tests use that to
    // show that nothing was written.
    std::vector<std::string> PromoFiles() const {
        std::vector<std::string> names;
        std::error_code ec;
        for (std::filesystem::directory_iterator it(temp.Path() / "Promo", ec), end; !ec && it != end; ++it)
            names.push_back(it->path().filename().string());
        // Directory iteration has no defined order, so the names are sorted to compare with fixed
        // lists.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Downloads a list into a cache and runs frames until its requests ended.
    void Download(const BannersConfig& config, const std::shared_ptr<BannersCache>& cache,
                  std::shared_ptr<BannerLoader::Counters> counters = std::make_shared<BannerLoader::Counters>()) {
        auto loader = std::make_shared<BannerLoader>(cache, config, counters);
        loader->ProcessConfig(config);
        // The limit of 20 frames turns a request that never finishes into a failed expectation
        // instead of a test that hangs.
        for (int i = 0; i < 20 && loader->PendingCount() > 0; ++i) Frame();
        EXPECT_EQ(loader->PendingCount(), 0) << "a request never ended";
    }

    std::shared_ptr<Engine::FakeTransport> transport = std::make_shared<Engine::FakeTransport>();
    std::shared_ptr<Engine::WebTransport> previous;
};

// All four spellings end up as one folder. FolderName keeps both slashes so that file names can be
// appended, while Folder gives the full path without the last one.
TEST_F(BannersTest, TheFolderNameAlwaysStartsAndEndsWithASlash) {
    for (const char* given : {"Promo", "/Promo", "Promo/", "/Promo/"}) {
        SCOPED_TRACE(given);
        BannersCache cache(given);
        EXPECT_EQ(cache.FolderName(), "/Promo/");
        EXPECT_EQ(cache.Folder(), temp.Str() + "/Promo");
    }
    EXPECT_STREQ(BannersCache::BANNERS_CACHE_DATA_SAVE_KEY, "BannersCacheData");
}

// Covers two stages of refusal. Rows without a reply are turned down before any request is made;
// rows with one are asked for once and then fail on the transfer, the size, the format or the
// decoding. Both stages must log an error and leave neither a file nor a cache entry behind. The
// limits are tested from just or clearly above: 65 characters against 64, 9 MiB against 8, and
// 5000 pixels against 4096 on one side with only 10 on the other.
TEST_F(BannersTest, RefusedListsDownloadAndCacheNothing) {
    const std::string url = "http://127.0.0.1:8080/Promo/x.png";
    const struct {
        const char* name;
        BannerInfo banner;
        std::optional<Engine::FakeReply> reply;  // none: the address must not be asked for
        const char* log;
    } cases[] = {
        {"a name climbing out of the folder", Banner("../x", true, 1, url), std::nullopt,
         "Refused banner name \"../x\""},
        {"a name holding a separator", Banner("a/b", true, 1, url), std::nullopt, "Refused banner name \"a/b\""},
        {"an empty name", Banner("", true, 1, url), std::nullopt, "Refused banner name \"\""},
        {"a name of 65 characters", Banner(std::string(65, 'n'), true, 1, url), std::nullopt,
         "the name is longer than 64 characters"},
        {"a file address", Banner("Local", true, 1, "file:///etc/passwd"), std::nullopt,
         "Banner file:///etc/passwd download failed: only http:// and https:// addresses are downloaded"},
        {"a body above 8 MiB", Banner("Big", true, 1, url), Bytes(std::vector<std::uint8_t>(9u * 1024u * 1024u, 0x89)),
         "download failed: the download is larger than 8 MiB"},
        {"an image above 4096 pixels on a side", Banner("Wide", true, 1, url), Bytes(Png(5000, 10, {1, 2, 3, 255})),
         "download failed: the image is 5000x10, above 4096 pixels on a side"},
        {"a truncated WebP", Banner("Cut", true, 1, url, {}, ".webp"), Bytes([] {
             auto b = Webp(16, 16, {9, 9, 9, 255});
             // Half of a valid file still begins like a WebP, so it is the decoding that fails and
             // not the choice of format.
             b.resize(b.size() / 2);
             return b;
         }()),
         "download failed: undecodable .webp image"},
        {"an unknown format", Banner("Gif", true, 1, url, {}, ".gif"), Bytes(Png(2, 2, {1, 1, 1, 255})),
         "download failed: unknown format \".gif\""},
        {"a server that cannot be reached", Banner("Away", true, 1, url),
         Engine::FakeReply::NetworkError("Cannot connect to destination host"),
         "Banner http://127.0.0.1:8080/Promo/x.png download failed: Cannot connect to destination host"},
        {"a missing image", Banner("Gone", true, 1, url), Engine::FakeReply::Status(404), "download failed: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The request log is emptied for each row because nearly all rows share one address, and
        // the count below must cover this row alone.
        transport->ClearLog();
        if (c.reply) transport->Set(url, *c.reply);
        // A new cache per row, so GetData can't answer from something an earlier row left in
        // memory.
        auto cache = std::make_shared<BannersCache>();
        auto counters = std::make_shared<BannerLoader::Counters>();
        Download(List({c.banner}), cache, counters);
        EXPECT_TRUE(log.Has(Engine::LogLevel::Error, c.log)) << log.Dump();
        EXPECT_EQ(transport->Count(url), c.reply ? 1 : 0);
        EXPECT_TRUE(PromoFiles().empty());
        EXPECT_EQ(cache->GetData(c.banner.Name), nullptr);
    }
}

// Follows one banner from download to files, to a second cache reading those files, to a repeated
// download and finally to the clean-up. The steps build on each other: the later ones need the two
// files written by the first.
TEST_F(BannersTest, BannerAndIconKeepTheirOwnFilesAcrossARestart) {
    const std::string bannerUrl = "https://cdn.example.com/b.png", iconUrl = "https://cdn.example.com/i.png";
    // The two pictures differ in both width (4 against 2) and colour (red against blue), so
    // swapped or overwritten files would show up in the checks below.
    transport->Set(bannerUrl, Bytes(Png(4, 2, {255, 0, 0, 255})));
    transport->Set(iconUrl, Bytes(Png(2, 2, {0, 0, 255, 255})));
    const BannerInfo both = Banner("Both", true, 1, bannerUrl, iconUrl);
    Download(List({both}), std::make_shared<BannersCache>());
    EXPECT_TRUE(log.Has("[BannersCache] imageId Both"));
    // Each file is the banner's name plus "Banner" or "Icon" plus the format, which is what keeps
    // the second download from overwriting the first.
    EXPECT_EQ(PromoFiles(), (std::vector<std::string>{"BothBanner.png", "BothIcon.png"}));
    // A new cache object over the same folder stands for a restart: only what was written to disk
    // can reach it.
    BannersCache restarted;
    EXPECT_TRUE(restarted.IsCached(both));
    auto data = restarted.GetData("Both");
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->IsInitialized());
    ASSERT_NE(data->BannerSprite, nullptr);
    ASSERT_NE(data->IconSprite, nullptr);
    EXPECT_EQ(data->BannerSprite->GetTexture()->Width(), 4);
    EXPECT_EQ(data->BannerSprite->GetTexture()->GetPixel(1, 1), (Engine::Texture::Pixel{255, 0, 0, 255}));
    EXPECT_EQ(data->IconSprite->GetTexture()->Width(), 2);
    EXPECT_EQ(data->IconSprite->GetTexture()->GetPixel(1, 1), (Engine::Texture::Pixel{0, 0, 255, 255}));

    // Cached: not asked for again, even from new addresses.
    transport->ClearLog();
    // Same name, different addresses. The cache goes by name, so a changed picture under an
    // unchanged name is not fetched while the old files exist.
    BannerInfo moved = Banner("Both", true, 1, "https://new.example.com/b.png", "https://new.example.com/i.png");
    Download(List({moved}), std::make_shared<BannersCache>());
    EXPECT_TRUE(transport->Log().empty());

    // Clean-up keeps the active banner's files and deletes the others'.
    BannersCache cache;
    // Add with a bare name writes Old.png, without the Banner or Icon ending. CachedFilesNames
    // then lists it without its extension.
    cache.Add("Old", Engine::Texture(1, 1));
    EXPECT_EQ(cache.CachedFilesNames(), (std::vector<std::string>{"BothBanner", "BothIcon", "Old"}));
    // CleanCache goes by the list passed to it, not by the empty one given to the constructor.
    // "Old" is in that list but inactive, so being listed is not enough to keep a file; "Both" is
    // active and keeps its two files.
    BannerLoader(std::make_shared<BannersCache>(), List({})).CleanCache(List({moved, Banner("Old", false, 1)}));
    EXPECT_EQ(PromoFiles(), (std::vector<std::string>{"BothBanner.png", "BothIcon.png"}));
}

// A file named after the banner alone serves as both images, so caches in that layout stay usable
// without a new download.
TEST_F(BannersTest, AnOlderSingleFileIsReadAsBothImages) {
    BannersCache cache;
    cache.Add("Single", Engine::Texture(3, 3));
    EXPECT_EQ(PromoFiles(), std::vector<std::string>{"Single.png"});
    // The data is used after this temporary cache is gone, so what GetData returns must not depend
    // on the cache staying alive.
    auto data = BannersCache().GetData("Single");
    ASSERT_NE(data, nullptr);
    ASSERT_NE(data->BannerSprite, nullptr);
    // Both fields hold the very same sprite, not two copies, so a change made to one would be seen
    // through the other.
    EXPECT_EQ(data->BannerSprite, data->IconSprite);
    // Counts as cached although the banner names two addresses and only one file exists; otherwise
    // the pair would be downloaded again.
    EXPECT_TRUE(cache.IsCached(Banner("Single", true, 1, "http://h/b.png", "http://h/i.png")));

    ASSERT_TRUE(Engine::Files::WriteAllText(temp.Str() + "/Promo/BrokenBanner.png", "not a picture"));
    // An unreadable file still gives a data object, only one that is not initialized. Callers have
    // to check IsInitialized as well as null.
    auto broken = BannersCache().GetData("Broken");
    ASSERT_NE(broken, nullptr);
    EXPECT_FALSE(broken->IsInitialized());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Failed to load sprite : ")) << log.Dump();
}

// Traces a list through the whole service. The default list is read during Initialize and merely
// stored; the remote one is raised on a worker, handed over by the event listener's frame,
// downloaded on the main thread, and finally shown and clicked.
TEST_F(BannersTest, AListReportedOnTheWorkerIsDownloadedOnTheMainThread) {
    const std::string first =
        R"({"_banners":[{"Name":"First","IsActive":true,"Mass":1,"BannerURL":"http://h/f.png","BannerFormat":".png"}]})";
    const std::string later =
        R"({"_banners":[{"Name":"Later","IsActive":true,"Mass":1,"BannerURL":"http://h/l.png","BannerFormat":".png","PromotionURL":"https://promo.example.com/later"}]})";
    transport->Set("http://h/f.png", Bytes(Png(2, 2, {1, 2, 3, 255})));
    transport->Set("http://h/l.png", Bytes(Png(2, 2, {4, 5, 6, 255})));
    auto remote = std::make_shared<Platform::ScriptedRemoteConfig>();
    remote->SetDefaults({{"banner_config", first}});
    // The scripted configuration has to be in place before Initialize, which reads the default
    // banner_config from it.
    const auto previousRemote = Platform::RemoteConfigPlatform::SetCurrent(remote);
    Services::ConcreteServices::AppBackend::AppBackendService::SetIsConnected(true);

    Services::Core::GameEngineEventListener::Instance();  // its frames hand the list to the main thread
    auto service = std::make_shared<BannerController>();
    ASSERT_TRUE(service->Initialize().Result());
    EXPECT_TRUE(log.Has("BannerConfigReceiver : Default banner_config")) << log.Dump();
    ASSERT_TRUE(service->ReceivedConfig().has_value());
    EXPECT_EQ(service->ReceivedConfig()->Banners()[0].Name, "First");
    // Three frames give a wrongly queued download time to start; the transport log has to stay
    // empty.
    Frames(3);
    EXPECT_TRUE(transport->Log().empty()) << "the list read at start reaches Config alone";

    // Raises the update from a real second thread, the way the asynchronous event's subscribers
    // have to expect it.
    std::thread worker([&later] {
        Wrappers::RemoteConfig::RemoteConfigManager::OnDataUpdatedAsync.Raise(
            "banner_config", Platform::ConfigValue::FromText(later, Platform::ConfigValueSource::Remote));
    });
    // Joining first means the event has been fully delivered before the checks, and that the
    // worker no longer uses the text it captured by reference.
    worker.join();
    EXPECT_TRUE(transport->Log().empty()) << "nothing is downloaded off the main thread";
    // Hand-over, request and writing may take several frames, so frames run until a file appears,
    // but no more than 10.
    for (int i = 0; i < 10 && PromoFiles().empty(); ++i) Frame();
    // Only the banner picture is written, since this list gives no icon address. "First" has no
    // file: its list was never downloaded.
    EXPECT_EQ(PromoFiles(), std::vector<std::string>{"LaterBanner.png"});
    EXPECT_EQ(service->Downloads().downloads, 1);
    EXPECT_EQ(service->Downloads().failed, 0);

    // Showing: the panel shows the picked banner, its click opens the promotion address.
    Engine::SceneObject* canvas = Engine::SceneObject::Create("Canvas");
    Engine::SceneObject* panel = Engine::SceneObject::Create("Panel");
    // The view sits on the canvas and the panel is its child, so hiding the panel leaves the
    // object that carries the view active.
    panel->GetTransform().SetParent(&canvas->GetTransform());
    Engine::SceneObject* image = Engine::SceneObject::Create("Banner");
    image->GetTransform().SetParent(&panel->GetTransform());
    auto* view = canvas->AddComponent<BannerUIController>();
    view->_Panel = panel;
    view->_bannerImage = image->AddComponent<Engine::Image>();
    // Starts from a hidden panel, so that its being active afterwards can only come from
    // ShowRequest.
    view->Disable();
    EXPECT_FALSE(panel->ActiveSelf());
    service->ShowRequest(*view);  // the receiver's list is now "Later"
    EXPECT_TRUE(panel->ActiveSelf());
    ASSERT_TRUE(view->Banner().has_value());
    // The list holds a single banner, so the weighted pick can return no other and the test needs
    // no fixed random value.
    EXPECT_EQ(view->Banner()->Name, "Later");
    EXPECT_NE(view->_bannerImage->GetSprite(), nullptr);
    // Drops addresses recorded earlier, so the list compared below holds just this click.
    Engine::AddressOpener::Reset();
    view->Click();
    EXPECT_EQ(Engine::AddressOpener::Opened(), std::vector<std::string>{"https://promo.example.com/later"});

    // The connection flag and the remote configuration are shared by the whole process and the
    // fixture restores only the transport, so the test puts these two back itself.
    Services::ConcreteServices::AppBackend::AppBackendService::SetIsConnected(false);
    Platform::RemoteConfigPlatform::SetCurrent(previousRemote);
}

}  // namespace
