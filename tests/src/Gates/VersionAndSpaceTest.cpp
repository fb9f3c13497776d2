// The version gate (comparison table, cache-busting address, outcomes) and the free-space gate
// (equal space passes, the SDK-level branch, retry, the statvfs back-end).
#include <gtest/gtest.h>

#include "Architecture/Core/View/UIManager.h"
#include "GatesTestSupport.h"
#include "Services/ConcreteServices/CheckSpace/AndroidCheckSpaceBehaviour.h"
#include "Services/ConcreteServices/CheckSpace/CheckSpaceController.h"
#include "Services/ConcreteServices/CheckSpace/CheckSpaceService.h"
#include "Services/ConcreteServices/CheckSpace/CheckSpaceServiceSettings.h"
#include "Services/ConcreteServices/CheckSpace/CheckSpaceUIController.h"
#include "Services/ConcreteServices/CheckVersion/CheckVersionService.h"
#include "Services/ConcreteServices/CheckVersion/CheckVersionServiceSettings.h"
#include "Services/ConcreteServices/CheckVersion/CheckVersionUIController.h"
#include "Services/ConcreteServices/CheckVersion/SaverLoaderObjectBase.h"
#include "Services/ConcreteServices/Internet/InternetService.h"
#include "engine/io/App.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "platform/Storage/ScriptedFreeSpaceProbe.h"
#include "platform/Storage/StatvfsFreeSpaceProbe.h"

using namespace GatesTest;
using namespace Services::ConcreteServices;
using CheckSpace::CheckSpaceService;
using CheckVersion::CheckVersionService;
using Services::Core::ServiceState;

TEST(CheckVersionTable, PartsCompareAsNumbersWithMissingPartsZero) {
    struct Case {
        const char* app;
        const char* min;
        bool outdated;
        bool notANumber;  // throws: the gate logs it and lets the build pass
    };
    // Parts are numbers, not text: 1.2.3 is older than 1.2.10 because 3 < 10, and 1.02 is newer
    // than 1.1 because 2 > 1. A missing part counts as 0, so 1.2 equals 1.2.0. The twenty-digit
    // parts do not fit in 64 bits, so a comparison through a plain integer would overflow on them.
    for (const Case& c :
         {Case{"1.2.3", "1.2.10", true, false}, Case{"1.10", "1.9", false, false}, Case{"1.2.3", "1.2.3", false, false},
          Case{"1.2", "1.2.0", false, false}, Case{"1.2.0.0", "1.2", false, false}, Case{"1.2", "1.2.1", true, false},
          Case{"2", "1.99.99", false, false}, Case{"1.02", "1.1", false, false},
          Case{"1.99999999999999999999", "1.99999999999999999998", false, false},
          Case{"1.4.2-beta", "1.4.2", false, true}, Case{"1.2", "1.x", false, true}, Case{"1..2", "1.0.2", false, true},
          Case{"1.2 ", "1.2", false, true},
          Case{"1.3.x", "1.4", true, false}}) {  // decided before the part that is no number
        // An empty part, a trailing space and a suffix such as -beta are as invalid as a letter.
        // The comparison throws instead of guessing an order.
        if (c.notANumber) {
            EXPECT_THROW(CheckVersionService::IsUpdateNeeded(c.app, c.min), std::invalid_argument)
                << c.app << " vs " << c.min;
        } else {
            EXPECT_EQ(CheckVersionService::IsUpdateNeeded(c.app, c.min), c.outdated) << c.app << " vs " << c.min;
        }
    }
}

// The parameter is joined with ? when the address has no query and with & when it has one.
TEST(CheckVersionTable, CacheBusterIsAQueryParameter) {
    EXPECT_EQ(CheckVersionService::WithCacheBuster("http://v.test/list.json", "42"),
              "http://v.test/list.json?nocache=42");
    EXPECT_EQ(CheckVersionService::WithCacheBuster("http://v.test/list?app=isles", "42"),
              "http://v.test/list?app=isles&nocache=42");
    // The address already ends in a separator here and in the next case, so a second one must not
    // be added.
    EXPECT_EQ(CheckVersionService::WithCacheBuster("http://v.test/list?", "42"), "http://v.test/list?nocache=42");
    EXPECT_EQ(CheckVersionService::WithCacheBuster("http://v.test/list?a=1&", "42"),
              "http://v.test/list?a=1&nocache=42");
    // The parameter goes before the fragment. Behind the # it would belong to the fragment, which
    // HTTP clients do not send to the server.
    EXPECT_EQ(CheckVersionService::WithCacheBuster("http://v.test/list#top", "42"),
              "http://v.test/list?nocache=42#top");
}

TEST(CheckVersionTable, VersionListJson) {
    using S = CheckVersion::SaverLoaderObjectBase;
    auto d = S::FromJson(R"({"items":[{"key":"minversionandroid","value":"1.4.2"},{"key":"other","value":"x"}]})");
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(*S::Find(d, "minversionandroid"), "1.4.2");
    // Writing and reading back must give an equal collection, so neither direction may drop or
    // alter an entry.
    EXPECT_EQ(S::FromJson(S::ToJson(d)), d);
    EXPECT_TRUE(S::FromJson(R"({"items":[]})").empty());
    // A repeated key is refused, not resolved in favour of the first or last value. It raises the
    // same exception type as text that is not JSON, so a caller can handle both in one place.
    EXPECT_THROW(S::FromJson(R"({"items":[{"key":"a","value":"1"},{"key":"a","value":"2"}]})"), std::invalid_argument);
    EXPECT_THROW(S::FromJson("not json"), std::invalid_argument);
}

namespace {

class VersionFixture : public GatesFixture {
protected:
    static constexpr const char* kListUrl = "http://version.test/list.json";
    // The version is global to the process, so the old one is saved in the initialiser list,
    // before the body overwrites it.
    VersionFixture() : previousVersion(Engine::App::Version()) {
        Engine::App::SetVersion("1.2.3");
        // The time address answers properly, so the internet check passes and the version check
        // gets its turn.
        fake->Set(kTimeUrl, Engine::FakeReply::Ok(kDate));
        auto internet = std::make_shared<Internet::InternetSettings>();
        internet->SyncServer = kTimeUrl;
        Entry("Services.ConcreteServices.Internet.InternetService").AddSetting(internet);
        auto version = std::make_shared<CheckVersion::CheckVersionServiceSettings>();
        version->_checkUrl = kListUrl;
        Entry("Services.ConcreteServices.CheckVersion.CheckVersionService").AddSetting(version);
    }
    ~VersionFixture() override { Engine::App::SetVersion(previousVersion); }
    // Requests of the version list, whatever their query.
    int ListRequests() const {
        int n = 0;
        // rfind with position 0 can match only at the start, which makes it a prefix test. The
        // nocache query that follows the address therefore does not matter.
        for (auto& r : fake->Log()) n += r.url.rfind(kListUrl, 0) == 0 ? 1 : 0;
        return n;
    }
    // The reply is registered under the bare address, although the service asks with a nocache
    // query added.
    void ListAnswers(const std::string& minVersion) {
        fake->Set(kListUrl,
                  Engine::FakeReply::Ok(R"({"items":[{"key":"minversionandroid","value":")" + minVersion + R"("}]})"));
    }
    // Runs until the version service has ended a step; its state then.
    ServiceState Settle() {
        auto v = Service<CheckVersionService>();
        // Both conditions are needed: a request alone does not mean its answer has been handled,
        // and the service is still NotInitialized at that moment. The result of the wait is not
        // asserted, so running out of frames shows up as an unexpected state in the caller.
        RunUntil([&] { return ListRequests() > 0 && v->State() != ServiceState::NotInitialized; }, 60);
        Frames(3);
        return v->State();
    }
    std::string previousVersion;
};

}  // namespace

TEST_F(VersionFixture, OutdatedBuildFailsForGoodWithTheQuitPanel) {
    // The fixture's build is 1.2.3, and 3 < 10 makes it outdated.
    ListAnswers("1.2.10");
    Start();
    auto* ui = Engine::SceneObject::Create("VersionPanel")->AddComponent<CheckVersion::CheckVersionUIController>();
    auto* window = Engine::SceneObject::Create("Window");
    // The fail panel hangs under the window and the window under the controller's object, so the
    // panel is visible only when its parents are active too.
    window->GetTransform().SetParent(&ui->Owner()->GetTransform());
    ui->panel = window;
    ui->_failPanel = Engine::SceneObject::Create("Fail");
    ui->_failPanel->GetTransform().SetParent(&window->GetTransform());
    root->UIManager()->InitializeView(ui);
    ui->Owner()->SetActive(false);
    ui->Owner()->SetActive(true);  // subscribes with its controller, as after a scene load

    EXPECT_EQ(Settle(), ServiceState::Failed);
    EXPECT_TRUE(ui->IsActive());
    EXPECT_TRUE(ui->_failPanel->ActiveSelf());
    const int requests = ListRequests();
    EXPECT_EQ(requests, 1);
    // Thirty idle frames would expose an automatic retry.
    Frames(30);
    EXPECT_EQ(ListRequests(), requests) << "a failed version check sends no new request";

    // A single copy of the log is kept, so that begin, end and the iterator found belong to the
    // same container.
    const auto logged = fake->Log();
    const auto it = std::find_if(logged.begin(), logged.end(), [](auto& r) { return r.url.rfind(kListUrl, 0) == 0; });
    ASSERT_NE(it, logged.end());
    // The query must begin exactly where the bare address ends, which rules out a changed path or
    // an earlier parameter.
    EXPECT_EQ(it->url.find("?nocache="), std::string(kListUrl).size()) << it->url;
}

// Lists that must let the player in: a minimum already met, no entry for this platform, no entries
// at all, a broken body, and versions that cannot be compared.
TEST_F(VersionFixture, PassingLists) {
    struct Case {
        std::string app, body;
        bool logsException;
    };
    const auto min = [](const std::string& v) {
        return R"({"items":[{"key":"minversionandroid","value":")" + v + R"("}]})";
    };
    // A version part that is no number is logged and never locks the player out.
    for (const Case& c :
         {Case{"1.2.3", min("1.2"), false}, Case{"1.2.3", R"({"items":[{"key":"other","value":"9.9"}]})", false},
          Case{"1.2.3", R"({"items":[]})", false}, Case{"1.2.3", "{broken", true}, Case{"1.2.3", min("1.x"), true},
          Case{"1.4.2-beta", min("1.4.2"), true}}) {
        // The previous run's manager goes first, so its services are gone before the reply and the
        // version change.
        manager.reset();
        // Settle waits for a list request in the log. An entry left from the previous case would
        // satisfy it before the new run has asked.
        fake->ClearLog();
        fake->Set(kListUrl, Engine::FakeReply::Ok(c.body));
        Engine::App::SetVersion(c.app);
        // The exception log keeps growing over the cases, so each one compares with the count from
        // before its own start.
        const int before = log.Count(Engine::LogLevel::Exception);
        Start();
        EXPECT_EQ(Settle(), ServiceState::Success) << c.app << " " << c.body;
        EXPECT_EQ(log.Count(Engine::LogLevel::Exception) > before, c.logsException) << c.app << " " << c.body;
    }
    // The two are the cases with 1.x and 1.4.2-beta. The broken body logs an exception as well,
    // but not with this text.
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception, CheckVersionService::kVersionPartText), 2);
}

TEST_F(VersionFixture, TransportFailureHandsTheRetryToTheInternetCheck) {
    // A 404 says nothing about the build's version, so it must not count as outdated.
    fake->Set(kListUrl, Engine::FakeReply::Status(404, "{}"));
    Start();
    auto internet = Service<Internet::InternetService>();
    ASSERT_TRUE(RunUntil([&] { return ListRequests() == 1 && internet->State() == ServiceState::Failed; }, 60));
    Frames(20);
    // The version service does not go to Failed itself. That state is final for an outdated build,
    // while here the step is still to be repeated.
    EXPECT_EQ(Service<CheckVersionService>()->State(), ServiceState::NotInitialized);
    EXPECT_EQ(ListRequests(), 1) << "start-up waits for the player's retry";
    // The good answer is in place before the retry, so the repeated request finds it.
    ListAnswers("1.0");
    internet->Retry();
    // One call on the internet service is enough: start-up goes on from there and repeats the
    // version check itself.
    ASSERT_TRUE(RunUntil([&] { return Service<CheckVersionService>()->State() == ServiceState::Success; }, 60));
}

TEST(CheckSpaceBranch, SdkLevelChoosesTheBlockCalls) {
    Platform::StorageBlocks b;
    b.blockSize = 4096;
    b.availableBlocks = 10;
    b.blockSizeLong = 4096;
    b.availableBlocksLong = 5'000'000'000LL;  // more blocks than the 32-bit call can tell
    // Level 17 uses the 32-bit pair: 4096 × 10 = 40960 bytes.
    EXPECT_EQ(CheckSpace::AndroidCheckSpaceBehaviour::AvailableBytes(17, b), 40960);
    // From level 18 on the long pair counts: 4096 × 5,000,000,000 = 20,480,000,000,000 bytes. Both
    // sides of this boundary are checked because the two pairs hold different block counts.
    EXPECT_EQ(CheckSpace::AndroidCheckSpaceBehaviour::AvailableBytes(18, b), 4096LL * 5'000'000'000LL);
    EXPECT_EQ(CheckSpace::AndroidCheckSpaceBehaviour::AvailableBytes(0, b), 4096LL * 5'000'000'000LL)
        << "no SDK: 64-bit";
    // 65536 × 65536 is 2^32, which wraps to 0 in 32 bits. One factor must be widened before the
    // multiplication, not the product after it.
    b.blockSize = 65536;
    b.availableBlocks = 65536;
    EXPECT_EQ(CheckSpace::AndroidCheckSpaceBehaviour::AvailableBytes(10, b), 4294967296LL) << "multiplied as 64-bit";
}

TEST(CheckSpaceBranch, StatvfsProbeReadsTheFolder) {
    Testing::TempDir dir;
    Platform::StatvfsFreeSpaceProbe probe;
    auto b = probe.Read(dir.Str());
    EXPECT_GT(b.blockSizeLong, 0);
    // The values depend on the machine's disk, so the test asks only for more than zero.
    EXPECT_GT(b.blockSizeLong * b.availableBlocksLong, 0);
    EXPECT_GT(Engine::Files::FreeBytes(dir.Str()), 0);
    // A folder that cannot be read raises an error. A result of zero would look like a full disk.
    EXPECT_THROW(probe.Read(dir.Str() + "/missing"), std::runtime_error);
}

namespace {

class SpaceFixture : public GatesFixture {
protected:
    SpaceFixture() : probe(std::make_shared<Platform::ScriptedFreeSpaceProbe>()) {
        // The current probe is global to the process. The call hands back the one it replaces,
        // which the destructor reinstates.
        previousProbe = Platform::FreeSpaceProbe::SetCurrent(probe);
        Engine::Paths::SetPersistentFolder(temp.Str());
        auto s = std::make_shared<CheckSpace::CheckSpaceServiceSettings>();
        s->_requiredSpaceMegaBytes = 1;
        Entry("Services.ConcreteServices.CheckSpace.CheckSpaceService").AddSetting(s);
    }
    ~SpaceFixture() override {
        // The manager ends before the probe is swapped back, so its services never measure through
        // the other probe.
        manager.reset();
        Platform::FreeSpaceProbe::SetCurrent(previousProbe);
    }
    std::shared_ptr<Platform::ScriptedFreeSpaceProbe> probe;
    std::shared_ptr<Platform::IFreeSpaceProbe> previousProbe;
};

}  // namespace

TEST_F(SpaceFixture, EqualSpacePassesAndTheFolderIsThePersistentOne) {
    // Exactly the required megabyte, 1048576 bytes: the comparison must accept equality, not ask
    // for more.
    probe->SetFreeBytes(CheckSpaceService::MEGA_BYTE);
    Start();
    auto space = Service<CheckSpaceService>();
    ASSERT_TRUE(RunUntil([&] { return space->State() == ServiceState::Success; }, 5));
    EXPECT_EQ(space->NecessarySpace(), 1048576);
    EXPECT_EQ(probe->lastFolder, temp.Str());
}

TEST_F(SpaceFixture, TooLittleSpaceShowsThePanelAndMeasuresAgainOnlyOnRetry) {
    // One 4096-byte block short of the requirement: 1048576 - 4096 = 1044480 bytes.
    probe->SetFreeBytes(CheckSpaceService::MEGA_BYTE - 4096);
    Start();
    auto* ui = Engine::SceneObject::Create("SpacePanel")->AddComponent<CheckSpace::CheckSpaceUIController>();
    auto* window = Engine::SceneObject::Create("Window");
    window->GetTransform().SetParent(&ui->Owner()->GetTransform());
    ui->panel = window;
    ui->_retryButton = Engine::SceneObject::Create("Retry")->AddComponent<Engine::Button>();
    root->UIManager()->InitializeView(ui);
    // Switched off and on after InitializeView, so that the panel is enabled with its controller
    // in place, as in the version test.
    ui->Owner()->SetActive(false);
    ui->Owner()->SetActive(true);

    auto space = Service<CheckSpaceService>();
    ASSERT_TRUE(RunUntil([&] { return space->State() == ServiceState::Failed; }, 5));
    EXPECT_TRUE(ui->IsActive());
    Frames(20);
    // Still the start-up measurement: twenty frames in the Failed state must not read the disk
    // again.
    EXPECT_EQ(probe->reads, 1);

    ui->_retryButton->OnClick().Invoke();
    // The wait watches the number of reads, because the state is Failed both before and after this
    // retry and could not show that it has run.
    ASSERT_TRUE(RunUntil([&] { return probe->reads == 2; }, 20));
    // Gives the service time to act on the new reading before its state is checked.
    Frames(2);
    EXPECT_EQ(space->State(), ServiceState::Failed) << "still too small";
    EXPECT_TRUE(ui->IsActive());

    probe->SetFreeBytes(10 * CheckSpaceService::MEGA_BYTE);
    ui->_retryButton->OnClick().Invoke();
    ASSERT_TRUE(RunUntil([&] { return space->State() == ServiceState::Success; }, 20));
    // Success must also close the panel that the failure opened.
    EXPECT_FALSE(ui->IsActive());
}
