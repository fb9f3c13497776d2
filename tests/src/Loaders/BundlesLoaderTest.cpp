// The content-bundle loader with the bundle manager and its view controller: configuration, the
// manifest, base bundles and their dependencies, failures and the 3-second retry.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "LoadersTestSupport.h"
#include "platform/Server/LocalStorageServer.h"

using namespace Engine;
using Patterns::Loaders::BundlesLoader;
using Patterns::Loaders::AssetBundles::AssetBundleManager;

namespace {

// Follows a bundle load from configuration to manifest to base bundles, then to the dependencies
// the manifest names for them. Most tests script the fake transport, let the loader run frame by
// frame and read the manager's class-wide maps of loaded bundles and download errors, which the
// scene clears by ending the runtime. Later fixtures drive the manager without a loader, the
// progress view with a held animation, and the packaged bundles without the fake transport. In the
// manifest here gamecore needs environment, while extras stands alone.
const char* kManifest = R"({"name":"Android","manifest":{"bundles":[
    {"name":"gamecore","hash":"h1","dependencies":["environment"]},
    {"name":"environment","hash":"h2","dependencies":[]},
    {"name":"extras","hash":"h3","dependencies":[]}]}})";

class BundlesLoaderTest : public LoadersTest::LoaderScene {
protected:
    std::string ConfigUrl() const { return BundlesBase() + "BundlesConfig.txt"; }
    std::string Descriptor(const std::string& bundle) const { return BundlesBase() + bundle + "/bundle.json"; }
    // baseBundles is pasted into the configuration as it stands, so it must be a valid JSON array.
    // All three bundles are served whatever the list says, which lets a test prove that a bundle
    // was not asked for and not merely unavailable.
    void ServeBundles(const std::string& baseBundles = R"(["gamecore"])", int version = 2) {
        fake->Set(ConfigUrl(), FakeReply::Ok(R"({"version":)" + std::to_string(version) +
                                             R"(,"ManifestBundlesName":"Android","Size":"1.5","BaseBundles":)" +
                                             baseBundles + R"(,"PossibleScenes":[]})"));
        fake->Set(Descriptor("Android"), FakeReply::Ok(kManifest));
        for (const char* b : {"gamecore", "environment", "extras"}) {
            fake->Set(Descriptor(b), FakeReply::Ok(std::string(R"({"name":")") + b + R"("})"));
            // the storage's metadata of the bundle, asked for the download link of a dependency
            fake->Set(BundlesBase() + b,
                      FakeReply::Ok(std::string(R"({"name":")") + b + R"(","downloadTokens":"t-)" + b + R"("})"));
        }
    }
    // Uses count because operator[] would insert an empty entry into the class-wide map and make a
    // missing bundle look loaded.
    static bool Loaded(const std::string& name) { return AssetBundleManager::m_LoadedAssetBundles.count(name) > 0; }
    // The button exists only after AddBundlesLoader; before that the pointer is null.
    bool RetryShown() const { return retry->Owner()->ActiveSelf(); }
};

TEST_F(BundlesLoaderTest, NewVersionRequestsBaseBundlesAndTheirDependencies) {
    ServeBundles();
    auto* loader = AddBundlesLoader();
    loader->Initialize();
    ASSERT_TRUE(RunUntil([&] { return loader->IsDone(); }));
    EXPECT_TRUE(Loaded("gamecore"));
    EXPECT_TRUE(Loaded("environment"));  // requested as a dependency through the download link
    EXPECT_FALSE(Loaded("extras"));
    // A base bundle is fetched straight from its descriptor address, with no token.
    EXPECT_EQ(fake->Count(Descriptor("gamecore")), 1);
    // The metadata reply for environment carries the token t-environment, and the loader builds
    // this address from it. The plain descriptor address would not match this count.
    EXPECT_EQ(fake->Count(Descriptor("environment") + "?alt=media&token=t-environment"), 1);
    EXPECT_EQ(BundlesLoader::CachedVersion(), 2);
    EXPECT_EQ(
        ReadData("BundlesConfig.txt"),
        R"({"version":2,"ManifestBundlesName":"Android","Size":"1.5","BaseBundles":["gamecore"],"PossibleScenes":[]})");
    EXPECT_EQ(view->_sizeText->GetText(), "[Total Size: 1.5Mb]");
}

TEST_F(BundlesLoaderTest, RecordedVersionLoadsOnlyTheManifest) {
    ServeBundles();
    // This equals the version ServeBundles puts in the configuration, so the base bundles are
    // skipped, but the manifest is still needed in every run.
    Prefs::SetInt("BUNDLES_CONFIG_VERSION", 2);
    auto* loader = AddBundlesLoader();
    loader->Initialize();
    ASSERT_TRUE(RunUntil([&] { return loader->IsDone(); }));
    EXPECT_TRUE(BundlesLoader::ManifestInited());
    EXPECT_EQ(fake->Count(Descriptor("Android")), 1);
    EXPECT_EQ(fake->Count(Descriptor("gamecore")), 0);
    EXPECT_TRUE(AssetBundleManager::m_LoadedAssetBundles.empty());
}

TEST_F(BundlesLoaderTest, FailingBundleKeepsNotDoneUntilTheRetryAfterThreeSeconds) {
    ServeBundles(R"(["gamecore","extras"])");
    // A queued reply is used once and goes before the one set for the same address: the first
    // request gets 404, the second the good descriptor.
    fake->Queue(Descriptor("gamecore"), FakeReply::Status(404));
    auto* loader = AddBundlesLoader();
    EXPECT_FALSE(RetryShown()) << "hidden when the controller is enabled";
    loader->Initialize();
    ASSERT_TRUE(RunUntil([&] { return AssetBundleManager::m_DownloadingErrors.count("gamecore") > 0; }));
    // The error is in the manager's map first; these frames give the loader and the view
    // controller time to react to it.
    Frames(2);
    EXPECT_FALSE(loader->IsDone());
    // One failing bundle does not hold up the others in the list.
    EXPECT_TRUE(Loaded("extras"));
    EXPECT_TRUE(RetryShown());
    EXPECT_TRUE(view->IsActive());
    EXPECT_EQ(view->Title(), "Data is not downloaded!");
    EXPECT_TRUE(log.Has(LogLevel::Error, "Failed downloading bundle gamecore from " + BundlesBase() +
                                             "gamecore: HTTP/1.1 404 Not Found"));
    EXPECT_EQ(BundlesLoader::CachedVersion(), -1);  // not before every bundle has arrived

    Seconds(2.5);
    // 2.5 s after the failure there is still a single request. The next wait allows one more
    // second, which brackets the 3-second retry.
    EXPECT_EQ(fake->Count(Descriptor("gamecore")), 1);
    ASSERT_TRUE(RunUntil([&] { return loader->IsDone(); }, 1.0));
    EXPECT_EQ(fake->Count(Descriptor("gamecore")), 2);
    EXPECT_FALSE(RetryShown());
    EXPECT_FALSE(view->IsActive());
    EXPECT_EQ(BundlesLoader::CachedVersion(), 2);
}

TEST_F(BundlesLoaderTest, MissingBaseBundleNameIsLoggedAndTheOthersStillLoad) {
    // The empty name is logged and passed over, not treated as a failed download, so the loader
    // can still finish.
    ServeBundles(R"(["","extras"])");
    auto* loader = AddBundlesLoader();
    loader->Initialize();
    ASSERT_TRUE(RunUntil([&] { return loader->IsDone(); }));
    EXPECT_TRUE(log.Has(LogLevel::Error, "[BundlesLoader] -> Incredable strange thing. Balance data."));
    EXPECT_TRUE(Loaded("extras"));
}

TEST_F(BundlesLoaderTest, ConfigErrorsShowBU19AndFallBackToTheLocalCopy) {
    // This reply stays in force for the whole test, so a later success can only come from the
    // local copy.
    fake->Set(ConfigUrl(), FakeReply::Status(403));
    fake->Set(Descriptor("Android"), FakeReply::Ok(kManifest));
    auto* loader = AddBundlesLoader();
    loader->Initialize();
    EXPECT_EQ(view->Message(),
              "Oops. Some Errors occures during download. \nERROR CODE: BU19 HTTP/1.1 403 Forbidden\nTry to update "
              "from Google Play");
    EXPECT_EQ(view->Title(), "Config not recived!");
    EXPECT_TRUE(log.Has(LogLevel::Error, "[BundlesLoader] -> Cant Load Config! "));

    // A local copy written by an earlier start stands in (UTF-8 texts kept).
    const std::string copy =
        R"({"version":2,"ManifestBundlesName":"Android","Size":"1,5 МБ","BaseBundles":[],"PossibleScenes":[]})";
    // The copy appears after the first attempt has failed, so it is picked up by a later attempt.
    // Its base bundle list is empty, which leaves only the manifest to fetch.
    ASSERT_TRUE(Files::WriteAllText(DataFile("BundlesConfig.txt"), copy));
    ASSERT_TRUE(RunUntil([&] { return loader->IsDone(); }));
    EXPECT_EQ(loader->Config()->Size, "1,5 МБ");
    EXPECT_EQ(ReadData("BundlesConfig.txt"), copy);
}

TEST_F(BundlesLoaderTest, StorageErrorDocumentReachesTheLog) {
    // The storage answers with a success status here, so the failure shows only when the text is
    // parsed. The loader logs the raw text, then reads it as an error document and logs its
    // Message.
    fake->Set(ConfigUrl(), FakeReply::Ok("<AmazonError><Code>AccessDenied</Code><Message>Access Denied</Message>"
                                         "<RequestId>1</RequestId><HostId>2</HostId></AmazonError>"));
    auto* loader = AddBundlesLoader();
    loader->Initialize();
    EXPECT_TRUE(log.Has(LogLevel::Error, "[BundlesLoader] -> Cant Parce! \n<AmazonError>"));
    EXPECT_TRUE(log.Has(LogLevel::Info, "[BundlesLoader] -> Error Parced! \nAccess Denied"));
    EXPECT_FALSE(loader->Connected());
}

TEST_F(BundlesLoaderTest, FailedManifestLeavesTheLoaderNotDone) {
    ServeBundles();
    fake->Set(Descriptor("Android"), FakeReply::Status(404));
    auto* loader = AddBundlesLoader();
    loader->Initialize();
    // Five seconds go beyond the 3-second pause, so a loader that ignored the failed manifest
    // would have had time to finish.
    Seconds(5.0);
    EXPECT_FALSE(loader->IsDone());
    EXPECT_FALSE(BundlesLoader::ManifestInited());
    EXPECT_TRUE(log.Has(LogLevel::Error, "[BundlesLoader] -> InitializeManifest Error HTTP/1.1 404 Not Found"));
}

// ---- the bundle manager on its own

class BundleManagerTest : public LoadersTest::LoaderScene {
protected:
    BundleManagerTest() {
        Engine::SceneObject::Create("AssetBundleManager")->AddComponent<AssetBundleManager>();
        // Setting the manifest directly takes the place of the loader's manifest step. The text is
        // the inner object only, without the outer name, and environment leaves out its dependency
        // list altogether. The parse result is dereferenced unchecked, so the text must stay
        // valid.
        AssetBundleManager::SetAssetBundleManifestObject(std::make_shared<const BundleManifest>(*BundleManifest::Parse(
            R"({"bundles":[{"name":"gamecore","hash":"h1","dependencies":["environment"]},{"name":"environment","hash":"h2"}]})")));
    }
};

TEST_F(BundleManagerTest, RetryAsksTheSameFullAddressAsTheFirstRequest) {
    const std::string url = "http://localhost/store/gamecore?alt=media&token=t%201";
    // The descriptor name goes in before the query: gamecore?alt=media becomes
    // gamecore/bundle.json?alt=media. The token keeps its %20 and must not be encoded a second
    // time.
    const std::string descriptor = "http://localhost/store/gamecore/bundle.json?alt=media&token=t%201";
    fake->Queue(descriptor, FakeReply::Status(503));
    fake->Set(descriptor, FakeReply::Ok(R"({"name":"gamecore"})"));
    // gamecore depends on environment, and this empty handler swallows that request. Without it
    // the manager would log an error for the missing handler.
    auto token = AssetBundleManager::OnDependencyRequested.Add([](const std::string&) {});
    AssetBundleManager::LoadAssetBundle(url, "gamecore", false);
    Frame();
    ASSERT_EQ(AssetBundleManager::m_DownloadingErrors.count("gamecore"), 1u);
    AssetBundleManager::RetryErrors();
    Frame();
    EXPECT_EQ(AssetBundleManager::m_LoadedAssetBundles.count("gamecore"), 1u);
    ASSERT_EQ(fake->Log().size(), 2u);
    EXPECT_EQ(fake->Log()[0].url, descriptor);
    // The retry has to keep the query as well; an address rebuilt from the bundle name alone would
    // lose the token.
    EXPECT_EQ(fake->Log()[1].url, descriptor);
    AssetBundleManager::OnDependencyRequested.Remove(token);
}

TEST_F(BundleManagerTest, DependenciesGoToTheHandlerAndRepeatedRequestsStartOneDownload) {
    fake->SetFallback(FakeReply::Ok(R"({"name":"gamecore"})", 3));
    std::vector<std::string> asked;
    auto token = AssetBundleManager::OnDependencyRequested.Add([&](const std::string& n) { asked.push_back(n); });
    AssetBundleManager::LoadAssetBundle("http://localhost/b/gamecore", "gamecore", false);
    // No frame passes between the two calls, so the first download is still under way and the
    // second must join it. The dependency is not asked for twice either.
    AssetBundleManager::LoadAssetBundle("http://localhost/b/gamecore", "gamecore", false);
    EXPECT_EQ(asked, std::vector<std::string>{"environment"});
    EXPECT_EQ(fake->Count("http://localhost/b/gamecore/bundle.json"), 1);
    AssetBundleManager::OnDependencyRequested.Remove(token);

    // Without a handler a dependency is logged, not lost silently.
    AssetBundleManager::m_DownloadingBundles.clear();
    AssetBundleManager::m_InProgressOperations.clear();
    // The address differs but the name is still gamecore, and it is by that name that the manifest
    // gives environment as the dependency.
    AssetBundleManager::LoadAssetBundle("http://localhost/b/gamecore2", "gamecore", false);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[AssetBundleManager] Cant process dependecy : No handler : environment"));
}

TEST_F(BundleManagerTest, ProgressAndResultsReachTheView) {
    // No retry button is passed, so this also runs the view controller with a null button.
    auto* ui = AddBundleUi();
    // The request itself succeeds; the failure comes from the content, once the reply is read as a
    // bundle. environment has no dependencies, so no handler is needed.
    fake->Set("http://localhost/b/environment/bundle.json", FakeReply::Ok("not a bundle", 2));
    AssetBundleManager::LoadAssetBundle("http://localhost/b/environment", "environment", false);
    Frame();
    EXPECT_TRUE(view->IsActive());
    EXPECT_EQ(view->Title(), "Loading Additive Data. ");
    // Full progress hides the view even though the download has not ended; the call stands in for
    // the manager's own report.
    ui->OnProgress(1.0f);
    EXPECT_FALSE(view->IsActive());
    Frames(3);
    EXPECT_TRUE(log.Has(LogLevel::Error, "environment is not a valid asset bundle."));
    EXPECT_TRUE(ui->RetryWaitRunning());
}

// ---- the progress view

// An activation animation that finishes only when the test says so.
struct HeldAnimation : Engine::Component, Architecture::Core::View::IActivateAnimation {
    // Empty means that no animation is waiting to be finished.
    std::function<void()> pending;
    // Keeps the callback instead of running it, so the view stays in its former state until the
    // test calls it. A new request replaces one still waiting.
    void SetActiveAnimation(bool, std::function<void()> callback) override { pending = std::move(callback); }
};

class ProgressViewTest : public LoadersTest::LoaderScene {};

TEST_F(ProgressViewTest, TextPanelSwitchesAtOnceTheViewThroughItsAnimation) {
    Engine::SceneObject* object = view->Owner();
    // The object is switched off while the animation is added and the view prepared again, in the
    // same order as the scene's own set-up.
    object->SetActive(false);
    auto* animation = object->AddComponent<HeldAnimation>();
    Prepare(view);  // the animation is found when the view is prepared
    object->SetActive(true);

    view->SetActive(false);
    EXPECT_FALSE(view->TextPanel->ActiveSelf());
    EXPECT_TRUE(view->IsActive()) << "hidden once the animation ends";
    ASSERT_TRUE(animation->pending);
    // The field is emptied before the callback runs, so the later check on pending proves that
    // SetErrorMessage started a new animation and did not find the old callback.
    std::exchange(animation->pending, nullptr)();
    EXPECT_FALSE(view->IsActive());

    view->SetErrorMessage("Failed");
    // The text panel is back at once, while the view itself becomes active only when the second
    // callback runs.
    EXPECT_TRUE(view->TextPanel->ActiveSelf());
    ASSERT_TRUE(animation->pending);
    animation->pending();
    EXPECT_TRUE(view->IsActive());
}

// ---- the packaged sample bundles, through the real file transport

// With the storage stand-in of a local run, which serves the packaged bundles' metadata.
class BundlesLoaderRealContent : public LoadersTest::LoaderScene {
protected:
    // The storage member is initialized before this body runs, so it can be installed here.
    BundlesLoaderRealContent() : LoaderScene(false) { storage->Install(); }
    // Runs before the base destructor, so the storage is taken out while the scene's runtime still
    // exists.
    ~BundlesLoaderRealContent() override { storage->Uninstall(); }
    std::shared_ptr<Platform::LocalStorageServer> storage = std::make_shared<Platform::LocalStorageServer>();
};

TEST_F(BundlesLoaderRealContent, SampleBundlesLoadWithTheirDependency) {
    auto* loader = AddBundlesLoader();
    loader->Initialize();
    ASSERT_TRUE(RunUntil([&] { return loader->IsDone(); }));
    EXPECT_EQ(AssetBundleManager::m_LoadedAssetBundles.count("gamecore"), 1u);
    EXPECT_EQ(AssetBundleManager::m_LoadedAssetBundles.count("environment"), 1u);
    // Stops the test if the bundle is missing, because operator[] on the next line would then
    // insert an empty entry and the access through it would be invalid.
    ASSERT_EQ(AssetBundleManager::m_LoadedAssetBundles.count("gamecore"), 1u);
    EXPECT_TRUE(AssetBundleManager::m_LoadedAssetBundles["gamecore"]->m_AssetBundle->HasScene("GameScene"));
    EXPECT_EQ(BundlesLoader::CachedVersion(), loader->Config()->version);
    // Only environment goes through the metadata; gamecore, as a base bundle, is fetched without
    // it.
    EXPECT_EQ(storage->MetadataRequests(), 1) << "the dependency's download link";
    EXPECT_EQ(log.Failures(), 0) << log.Dump();
}

}  // namespace
