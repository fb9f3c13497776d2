// The login-configuration loader, and the server manager's content base and download links.
#include <gtest/gtest.h>

#include "LoadersTestSupport.h"

using namespace Engine;
using CodeLinked::ApplicationLoaders::ServerManager;
using Patterns::Loaders::LoginManager;

namespace {

class LoginManagerTest : public LoadersTest::LoaderScene {
protected:
    // Both login tests script the reply for this one address, and the failure test also counts the
    // requests made to it.
    std::string ConfigUrl() const { return Base() + "Login/1/LoginConfig.txt"; }
};

TEST_F(LoginManagerTest, ReachableConfigIsKeptAsLocalCopyAndAnnounced) {
    const std::string json =
        R"({"version":4,"AppControl":1.5,"AwalibleVersions":[1.0,1.25],"LoginInformation":"Привет"})";
    // Reply and listener are both in place before CallInitialize, so neither the request nor the
    // announcement can come too early to be seen.
    fake->Set(ConfigUrl(), FakeReply::Ok(json));
    auto* login = AddLoginManager();
    std::vector<bool> announced;
    auto token = LoginManager::OnLoginManagerInitialized.Add(login, [&](bool ok) { announced.push_back(ok); });
    login->CallInitialize();
    ASSERT_TRUE(RunUntil([&] { return !announced.empty(); }, 1.0));
    // Comparing the whole list rejects a false result and a second announcement by this point, not
    // just a missing one.
    EXPECT_EQ(announced, std::vector<bool>{true});
    EXPECT_EQ(login->BundlesConfigVersion(), 4);
    // The local copy must match the reply byte for byte, including the Cyrillic text.
    EXPECT_EQ(ReadData("LoginConfig.txt"), json);
    // The event is a static member and outlives this test, while the handler writes to a local
    // list; removing it by token keeps later announcements away from that list.
    LoginManager::OnLoginManagerInitialized.Remove(token);
}

// With a 404 and no local copy the loader announces nothing, not even false, and goes on
// requesting.
TEST_F(LoginManagerTest, FailedDownloadUsesTheCopyOrKeepsTrying) {
    fake->Set(ConfigUrl(), FakeReply::Status(404));
    auto* login = AddLoginManager();
    int announced = 0;
    auto token = LoginManager::OnLoginManagerInitialized.Add(login, [&](bool) { ++announced; });
    login->CallInitialize();
    Frames(5);
    EXPECT_EQ(announced, 0);
    EXPECT_GE(fake->Count(ConfigUrl()), 3);  // about one attempt per frame, no pause
    EXPECT_EQ(view->Message(), "Cant Load Config.");
    EXPECT_TRUE(log.Has(LogLevel::Error, "[BulanceLoader] -> LoadingConfigError: HTTP/1.1 404 Not Found"));

    // The server still answers 404, so version 2 can only come from this file. It appears while
    // the loader is already retrying, which shows that the copy is looked for again and not just
    // once at the start.
    ASSERT_TRUE(Files::WriteAllText(DataFile("LoginConfig.txt"), R"({"version":2})"));
    ASSERT_TRUE(RunUntil([&] { return announced > 0; }, 0.5));
    EXPECT_EQ(login->BundlesConfigVersion(), 2);
    LoginManager::OnLoginManagerInitialized.Remove(token);
}

class ServerManagerTest : public LoadersTest::LoaderScene {};

TEST_F(ServerManagerTest, ContentBaseIsThePackagedAssetsAddress) {
    // The "!/" parts the archive's own path from the path of an entry inside it; the trailing
    // slash lets an entry name be appended directly.
    EXPECT_EQ(ServerManager::ApplicationSpecifiedPath(), "jar:file://" + Paths::DataFolder() + "!/assets/");
}

TEST_F(ServerManagerTest, DownloadLinkEscapesTheTokenAndJoinsAnExistingQuery) {
    struct Case {
        std::string path, token, link;
    };
    // A path without a query gets "?", one that already has "?x=1" gets "&". In the second row an
    // unescaped "&c=d" would be read as a parameter of its own, so "&" becomes %26 and "=" becomes
    // %3D. An empty token still leaves "token=" in the link.
    const Case cases[] = {
        {"http://h/o/b", "abc-123", "http://h/o/b?alt=media&token=abc-123"},
        {"http://h/o/b", "a b&c=d/e+f", "http://h/o/b?alt=media&token=a%20b%26c%3Dd%2Fe%2Bf"},
        {"http://h/o/b?x=1", "t", "http://h/o/b?x=1&alt=media&token=t"},
        {"http://h/o/b", "", "http://h/o/b?alt=media&token="},
    };
    for (const auto& c : cases) EXPECT_EQ(ServerManager::DownloadLink(c.path, c.token), c.link) << c.token;
}

TEST_F(ServerManagerTest, MetadataReplyGivesTheLinkOrALogLine) {
    const std::string meta = "http://localhost/o/gamecore";
    std::vector<std::string> links;
    auto collect = [&](const std::string& l) { links.push_back(l); };

    fake->Set(meta, FakeReply::Ok(R"({"name":"gamecore","downloadTokens":"tok en"})"));
    ServerManager::GetDownloadingURLAsync(meta, collect);
    Frames(2);
    EXPECT_EQ(links, std::vector<std::string>{meta + "?alt=media&token=tok%20en"});

    // Emptied so that the check after both bad replies shows that neither an empty body nor one
    // that is not JSON reached the callback.
    links.clear();
    fake->Set(meta, FakeReply::Ok(""));
    ServerManager::GetDownloadingURLAsync(meta, collect);
    // The first request is finished before the reply for the same address is replaced, which keeps
    // the two failures apart.
    Frames(2);
    fake->Set(meta, FakeReply::Ok("<html>"));
    ServerManager::GetDownloadingURLAsync(meta, collect);
    Frames(2);
    EXPECT_TRUE(links.empty());
    EXPECT_TRUE(log.Has(LogLevel::Error, "[BundlesLoader] -> Data Lost!"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "[BundlesLoader] -> Data damaged! \n<html>"));

    // Every address takes the metadata step, the packaged content's too; a failure without an error
    // callback is logged with the address.
    fake->Set(Base() + "Bundles/19/gamecore", FakeReply::Ok(R"({"downloadTokens":"t"})"));
    ServerManager::GetDownloadingURLAsync(Base() + "Bundles/19/gamecore", collect);
    Frames(2);
    EXPECT_EQ(links, std::vector<std::string>{Base() + "Bundles/19/gamecore?alt=media&token=t"});
    fake->Set(meta, FakeReply::Status(404));
    ServerManager::GetDownloadingURLAsync(meta, collect);
    Frames(2);
    EXPECT_TRUE(log.Has(LogLevel::Error, meta));
    // The one link is from the packaged content's request above; the 404 added none.
    EXPECT_EQ(links.size(), 1u);
}

}  // namespace
