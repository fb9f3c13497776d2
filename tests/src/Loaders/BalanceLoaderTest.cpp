// The design-data loader: version check, packaged file vs download, the local copy, error texts,
// complete copies only, and refused file names.
#include <gtest/gtest.h>

#include <cstdlib>

#include "LoadersTestSupport.h"
#include "engine/serialization/JsonUtility.h"
#include "engine/sql/SQLiteConnection.h"

using namespace Engine;
using Patterns::Loaders::BalanceLoader;

namespace {

// Checks how the loader picks design data and when it records a version. A test scripts replies on
// the fake transport, and where needed a recorded version or local files, then adds a loader,
// calls Initialize and steps frames until IsDone holds. Replies and packaged assets go in before
// Initialize, because the first configuration attempt ends inside that call. Outcomes are read
// from the data folder, from CachedVersion, which gives -1 while nothing is recorded, and from the
// view and log. The closing fixture runs the same path on packaged content without the fake
// transport.
class BalanceLoaderTest : public LoadersTest::LoaderScene {
protected:
    std::string ConfigUrl() const { return Base() + "BalanceConfig.txt"; }
    void ServeConfig(const std::string& json) { fake->Set(ConfigUrl(), FakeReply::Ok(json)); }

    // The built design database, as the package holds it.
    static std::string DesignBytes() {
        // getenv gives null when the variable is unset, and std::string must not be built from
        // null, so an empty prefix stands in. An unreadable file likewise yields an empty string
        // here, not a failure.
        const char* content = std::getenv("ISLES_CONTENT_DIR");
        return Files::ReadAllText(std::string(content ? content : "") + "/BalanceUltimate.db").value_or("");
    }
    // Any other sound database, with one table named after `tag` so that two differ.
    std::string OtherDatabase(const std::string& tag) {
        // The file sits beside the data folder, not in it, so the loader cannot take it for a
        // local copy.
        const std::string path = temp.Str() + "/" + tag + ".sqlite";
        // The connection is a temporary that ends with this statement, before the file is read
        // back. "if not exists" lets a later call with the same tag succeed on the same file, so
        // tests call this again to get the expected bytes.
        Sql::SQLiteConnection(path).Execute("create table if not exists " + Sql::TableMapping::Quote(tag) + "(x)");
        return Files::ReadAllText(path).value_or("");
    }
};

TEST_F(BalanceLoaderTest, NewVersionDownloadsEveryFileThenRecordsIt) {
    ServeConfig(R"({"version":5,"BalanceFiles":["BalanceUltimate.db","Extra.db"]})");
    fake->Set(Base() + "BalanceUltimate.db", FakeReply::Ok(DesignBytes()));
    fake->Set(Base() + "Extra.db", FakeReply::Ok(OtherDatabase("extra")));
    auto* loader = AddBalanceLoader();
    int loads = 0;
    // The event belongs to the class, not to this loader, and the handler captures a local counter
    // by reference, so it has to be removed before the test returns. The text it receives is "11",
    // not the configuration's version 5.
    auto token = BalanceLoader::OnBalanceLoad.Add(loader, [&](const std::string& v) {
        EXPECT_EQ(v, "11");
        ++loads;
    });

    loader->Initialize();
    // Even with every reply ready, the work is spread over later frames; Initialize alone never
    // completes this load.
    EXPECT_FALSE(loader->IsDone());
    ASSERT_TRUE(RunUntil([&] { return loader->IsDone(); }));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(ReadData("BalanceUltimate.db"), DesignBytes());
    EXPECT_EQ(ReadData("Extra.db"), OtherDatabase("extra"));
    EXPECT_EQ(BalanceLoader::CachedVersion(), 5);
    EXPECT_EQ(ReadData("BalanceConfig.txt"), R"({"version":5,"BalanceFiles":["BalanceUltimate.db","Extra.db"]})");
    EXPECT_EQ(view->Title(), "Data Received!");
    EXPECT_FALSE(view->IsActive());
    BalanceLoader::OnBalanceLoad.Remove(token);
}

TEST_F(BalanceLoaderTest, SameVersionWritesNothingAndEndsAfterOneWait) {
    // The recorded version equals the served one, which is what makes the loader skip the files.
    Prefs::SetInt("BALANCE_CONFIG_VERSION", 5);
    ServeConfig(R"({"version":5,"BalanceFiles":["BalanceUltimate.db"]})");
    auto* loader = AddBalanceLoader();
    loader->Initialize();
    Seconds(2.5);
    EXPECT_FALSE(loader->IsDone());  // the configuration wait always takes one 3-second pause
    // 2.5 s have passed, and at most 60 more frames are allowed, so the end must fall between 2.5
    // s and 3.5 s.
    ASSERT_TRUE(RunUntil([&] { return loader->IsDone(); }, 1.0));
    EXPECT_EQ(fake->Count(Base() + "BalanceUltimate.db"), 0);
    // The file is absent and still not fetched: an equal version settles the matter without a look
    // at the folder.
    EXPECT_FALSE(Files::Exists(DataFile("BalanceUltimate.db")));
    EXPECT_TRUE(loader->IsUpdated());
}

TEST_F(BalanceLoaderTest, PackagedConfigAndFileNeedNoDownload) {
    auto* loader = AddBalanceLoader();
    // Non-ASCII names too: the local copy keeps the UTF-8 text as it stands.
    const std::string json = "{\"version\":7,\"BalanceFiles\":[\"Données.db\"]}";
    loader->DefaultBalanceConfig = std::make_shared<TextAsset>("BalanceConfig", json);
    // The asset carries the name without ".db", while the configuration lists "Données.db"; the
    // loader has to match the two.
    loader->DefaultBalanceFile = std::make_shared<TextAsset>("Données", OtherDatabase("packaged"));
    loader->Initialize();
    ASSERT_TRUE(RunUntil([&] { return loader->IsDone(); }));
    // An empty log means that not even the configuration was requested, so a packaged one takes
    // the place of the download.
    EXPECT_TRUE(fake->Log().empty());
    EXPECT_EQ(ReadData("Données.db"), OtherDatabase("packaged"));
    EXPECT_EQ(BalanceLoader::CachedVersion(), 7);
    EXPECT_EQ(ReadData("BalanceConfig.txt"), json);
}

TEST_F(BalanceLoaderTest, FailedConfigDownloadShowsCodeAndFallsBackToLocalCopy) {
    struct Case {
        FakeReply reply;
        std::string shown;
    };
    // Only the 403 reply adds the store hint after the line break; the 500 reply leaves the text
    // ending in a bare newline.
    const Case cases[] = {
        {FakeReply::Status(403), "ERROR CODE: BA11 HTTP/1.1 403 Forbidden\nTry to update from Google Play"},
        {FakeReply::Status(500), "ERROR CODE: BA11 HTTP/1.1 500 Internal Server Error\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // Recorded version and local copy are both 2, so once the copy stands in there is no file
        // to fetch and the round can finish without further replies.
        Prefs::SetInt("BALANCE_CONFIG_VERSION", 2);
        ASSERT_TRUE(Files::WriteAllText(DataFile("BalanceConfig.txt"),
                                        R"({"version":2,"BalanceFiles":["BalanceUltimate.db"]})"));
        fake->Set(ConfigUrl(), c.reply);
        auto* loader = AddBalanceLoader();
        loader->Initialize();
        ASSERT_TRUE(loader->Connected());  // the copy stands in at once
        EXPECT_EQ(view->Message(), "Oops. Some Errors occures during download. \n" + c.shown);
        EXPECT_TRUE(view->IsActive());
        EXPECT_TRUE(log.Has(LogLevel::Exception, "[BalanceLoader] -> Load Error! \n"));
        ASSERT_TRUE(RunUntil([&] { return loader->IsDone(); }));
        EXPECT_EQ(loader->Config()->version, 2);
        // Both rounds share one scene and one view, so the finished loader is removed before the
        // next is added and cannot act on them again.
        Runtime::Current().DestroyImmediate(loader->Owner());
    }
}

TEST_F(BalanceLoaderTest, NoConfigAnywhereKeepsTryingEveryThreeSeconds) {
    fake->Set(ConfigUrl(), FakeReply::NetworkError("Cannot connect to destination host"));
    auto* loader = AddBalanceLoader();
    loader->Initialize();
    EXPECT_EQ(view->Title(), "Config not received!");
    EXPECT_TRUE(log.Has(LogLevel::Exception, "[BalanceLoader] -> Balance Config Not Found! Path : " + ConfigUrl()));
    // 3.2 s are 192 frames: the first attempt ran inside Initialize and one more came at about 3
    // s, which gives a count of 2.
    Seconds(3.2);
    EXPECT_EQ(fake->Count(ConfigUrl()), 2);
    // A damaged text is logged and treated as missing; a good one ends the wait.
    fake->Set(ConfigUrl(), FakeReply::Ok("{broken"));
    // This brings the clock to about 6.2 s, just past the third attempt, which is the one that
    // meets the damaged text.
    Seconds(3.0);
    EXPECT_TRUE(log.Has(LogLevel::Exception, "[BalanceLoader] -> Data damaged! \n{broken"));
    EXPECT_FALSE(loader->Connected());
    fake->Set(ConfigUrl(), FakeReply::Ok(R"({"version":1,"BalanceFiles":[]})"));
    ASSERT_TRUE(RunUntil([&] { return loader->IsDone(); }));
    // An empty file list counts as complete, so its version is recorded too.
    EXPECT_EQ(BalanceLoader::CachedVersion(), 1);
}

TEST_F(BalanceLoaderTest, VersionIsRecordedOnlyWhenEveryFileWasWritten) {
    ServeConfig(R"({"version":9,"BalanceFiles":["A.db","B.db"]})");
    fake->Set(Base() + "A.db", FakeReply::Ok(OtherDatabase("a")));
    fake->Set(Base() + "B.db", FakeReply::Status(404));
    auto* loader = AddBalanceLoader();
    loader->Initialize();
    // Four seconds cover the 3-second configuration wait and the first round of file requests.
    Seconds(4.0);
    EXPECT_EQ(ReadData("A.db"), OtherDatabase("a"));
    EXPECT_EQ(BalanceLoader::CachedVersion(), -1);  // a partial copy is no copy
    EXPECT_FALSE(loader->IsDone());
    // A failed file shows the bare status, without the "ERROR CODE: BA11" prefix that a failed
    // configuration gets.
    EXPECT_EQ(view->Message(), "Oops. Some Errors occures during download. \nHTTP/1.1 404 Not Found");

    // The next attempt fetches only what is missing, then records the version.
    fake->Set(Base() + "B.db", FakeReply::Ok(OtherDatabase("b")));
    ASSERT_TRUE(RunUntil([&] { return loader->IsDone(); }));
    EXPECT_EQ(ReadData("B.db"), OtherDatabase("b"));
    // A.db was written in the first round of this same run, so the second round leaves it alone.
    EXPECT_EQ(fake->Count(Base() + "A.db"), 1);
    EXPECT_EQ(BalanceLoader::CachedVersion(), 9);
}

TEST_F(BalanceLoaderTest, PartialCopyOfAnEarlierStartIsRedone) {
    // An earlier start wrote the file but never recorded the version (it was cut short).
    ASSERT_TRUE(Files::WriteAllText(DataFile("BalanceUltimate.db"), DesignBytes().substr(0, 3000)));
    // No version is recorded, so the 3000 bytes already on disk are not believed and the file is
    // fetched again. This differs from a file written earlier in the same run, which is kept.
    ServeConfig(R"({"version":3,"BalanceFiles":["BalanceUltimate.db"]})");
    fake->Set(Base() + "BalanceUltimate.db", FakeReply::Ok(DesignBytes()));
    auto* loader = AddBalanceLoader();
    loader->Initialize();
    ASSERT_TRUE(RunUntil([&] { return loader->IsDone(); }));
    EXPECT_EQ(ReadData("BalanceUltimate.db"), DesignBytes());
    EXPECT_EQ(BalanceLoader::CachedVersion(), 3);
}

TEST_F(BalanceLoaderTest, UnsafeFileNamesAreRefusedAndNothingIsWrittenOutside) {
    const std::string outside = temp.Str() + "/evil.db";
    // Seven names are listed. After JSON unescaping the fourth is a\b.db, with one backslash, and
    // the second is the absolute path of `outside`.
    ServeConfig(R"({"version":4,"BalanceFiles":["../evil.db",")" + outside +
                R"(","sub/x.db","a\\b.db","..","","Good.db"]})");
    // The fallback answers every address with a sound database, so a name that slipped through
    // would download well and leave a file to be found.
    fake->SetFallback(FakeReply::Ok(OtherDatabase("payload")));
    auto* loader = AddBalanceLoader();
    loader->Initialize();
    ASSERT_TRUE(RunUntil([&] { return loader->IsDone(); }));
    // Five names are refused: the parent path, the absolute path, the two with a separator inside
    // and "..". The empty name is not among them; it takes the separate log line checked next.
    EXPECT_EQ(log.Count(LogLevel::Error, "[BalanceLoader] -> Refused file name"), 5);
    EXPECT_TRUE(log.Has(LogLevel::Exception, "[BalanceLoader] -> Incredible strange thing. Balance data."));
    // Both escaping names lead here: "../evil.db" seen from temp/data is temp/evil.db, the same
    // path as the absolute one.
    EXPECT_FALSE(Files::Exists(outside));
    // A refused "sub/x.db" must not be cut down to its last part and stored as x.db either.
    EXPECT_FALSE(Files::Exists(DataFile("x.db")));
    EXPECT_EQ(ReadData("Good.db"), OtherDatabase("payload"));
    for (const auto& r : fake->Log()) EXPECT_EQ(r.url.find(".."), std::string::npos) << r.url;
    // Refused names do not count as failed files, so the version is still recorded once Good.db is
    // written.
    EXPECT_EQ(BalanceLoader::CachedVersion(), 4);
}

TEST_F(BalanceLoaderTest, DevelopmentToolsWriteTheConfigFilesAndDownloads) {
    ASSERT_TRUE(BalanceLoader::CreateConfig());
    EXPECT_EQ(ReadData("ContentManagerConfigTEST.txt"), R"({"version":1,"BalanceFiles":["BalanceUltimate.db"]})");
    EXPECT_TRUE(log.Has(DataFile("ContentManagerConfigTEST.txt")));
    ASSERT_TRUE(Patterns::Loaders::BundlesLoader::CreateConfig());
    auto bundles = JsonUtility::FromJson<Patterns::Loaders::BundlesConfig>(ReadData("BundlesConfig.txt"));
    ASSERT_TRUE(bundles.Ok()) << bundles.Error();
    EXPECT_EQ(bundles.Value().ManifestBundlesName, "Android");
    EXPECT_EQ(bundles.Value().Size, "99.1");
    EXPECT_TRUE(bundles.Value().BaseBundles.empty());
    // An ASSERT, because the lines below index element 3 and must not run on a shorter list.
    ASSERT_EQ(bundles.Value().PossibleScenes.size(), 5u);
    EXPECT_EQ(bundles.Value().PossibleScenes[3].Key(), "GlobalMap");
    EXPECT_EQ(bundles.Value().PossibleScenes[3].Value(), "gamecore");

    fake->Set("http://dev.test/properties", FakeReply::Ok("x=1"));
    fake->Set("http://dev.test/missing", FakeReply::Status(404));
    // The download is a static function returning a routine, so some component has to host it; a
    // plain one will do.
    auto* host = SceneObject::Create("Tools")->AddComponent<Component>();
    StartRoutine(host, BalanceLoader::DownloadProjectProperties("http://dev.test/properties", data, "props.txt"));
    StartRoutine(host, BalanceLoader::DownloadProjectProperties("http://dev.test/missing", data, "missing.txt"));
    // The address is the one that succeeds for props.txt, so only the file name can be what keeps
    // this from being written.
    StartRoutine(host, BalanceLoader::DownloadProjectProperties("http://dev.test/properties", data, "../up.txt"));
    Frames(5);
    EXPECT_EQ(ReadData("props.txt"), "x=1");
    EXPECT_TRUE(log.Has("[BalanceLoader] Download http://dev.test/properties started"));
    EXPECT_TRUE(log.Has("[BalanceLoader] Download http://dev.test/properties finished"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "[BalanceLoader] ERROR http://dev.test/missing HTTP/1.1 404 Not Found"));
    EXPECT_FALSE(Files::Exists(DataFile("missing.txt")));
    EXPECT_FALSE(Files::Exists(temp.Str() + "/up.txt")) << "nothing is written outside the folder given";
}

class BalanceLoaderRealContent : public LoadersTest::LoaderScene {
protected:
    // With false the fake transport is not installed, and the transport already in place serves
    // the packaged content.
    BalanceLoaderRealContent() : LoaderScene(false) {}
};

TEST_F(BalanceLoaderRealContent, PackagedConfigCopiesTheBuiltDesignDatabase) {
    ASSERT_FALSE(Paths::AssetsFolder().empty()) << "ISLES_CONTENT_DIR is not set";
    auto* loader = AddBalanceLoader();
    loader->Initialize();
    ASSERT_TRUE(RunUntil([&] { return loader->IsDone(); }));
    auto bytes = Files::ReadAllBytes(DataFile("BalanceUltimate.db"));
    ASSERT_TRUE(bytes);
    // The header check below reads 15 bytes through iterators, which is valid only when the file
    // is at least that long.
    ASSERT_GE(bytes->size(), 16u);
    EXPECT_EQ(std::string(bytes->begin(), bytes->begin() + 15), "SQLite format 3");
    // The expected number comes from the configuration that was loaded, so a new packaged version
    // needs no change here.
    EXPECT_EQ(BalanceLoader::CachedVersion(), loader->Config()->version);
}

}  // namespace
