#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "StandInFixture.h"
#include "engine/text/DateTime.h"
#include "platform/Server/LocalGameServer.h"

namespace {

constexpr const char* kTime = "http://127.0.0.1:8080/api/datetime";
constexpr const char* kVersions = "http://127.0.0.1:8080/api/versions";

class LocalGameServerTest : public ServerTests::StandInFixture {
protected:
    // The transport is global, so it is put back even when a test stops early. The first test has
    // uninstalled already, so a second call must do no harm.
    ~LocalGameServerTest() override { server->Uninstall(); }

    // Must stay above `server`, whose initialiser takes this path.
    std::string versionsFile = temp.Str() + "/versions.json";
    std::shared_ptr<Platform::LocalGameServer> server =
        std::make_shared<Platform::LocalGameServer>(kTime, kVersions, versionsFile);
};

TEST_F(LocalGameServerTest, AnswersTheGameEndpointsAndPassesTheRestOn) {
    // The temporary stream closes at the end of the statement, so the text is on disk before any
    // request.
    std::ofstream(versionsFile) << R"({"items":[{"key":"minversionandroid","value":"0.1.0"}]})";
    fake->Set("file:///content/x", Engine::FakeReply::Ok("packaged"));
    server->Install();

    auto time = Get(std::string(kTime) + "?n=1");
    EXPECT_EQ(time->ResponseCode(), 200);
    // An exact match, which holds only while the clock stands still between the reply and this
    // check.
    EXPECT_EQ(time->Text(), "\"" + Engine::DateTime::UtcNow().ToString("o") + "\"");
    auto versions = Get(std::string(kVersions) + "?n=2");
    EXPECT_EQ(versions->Text(), R"({"items":[{"key":"minversionandroid","value":"0.1.0"}]})");
    EXPECT_EQ(Get("file:///content/x")->Text(), "packaged");
    EXPECT_EQ(fake->Count(kTime), 0);  // the game's endpoints never reach the transport below

    server->Uninstall();
    EXPECT_EQ(Engine::WebTransport::Current(), fake);
}

// The version file is never written here.
TEST_F(LocalGameServerTest, AMissingVersionListAnswersNotFoundWithALoggedError) {
    server->Install();
    auto versions = Get(kVersions);
    EXPECT_EQ(versions->ResponseCode(), 404);
    EXPECT_TRUE(versions->IsHttpError());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[LocalGameServer] Cannot read the version list"));
}

}  // namespace

namespace {

TEST_F(LocalGameServerTest, AServedFolderAnswersItsFilesAndNothingOutsideIt) {
    std::filesystem::create_directories(temp.Path() / "Promo");
    std::ofstream(temp.Str() + "/Promo/a.png") << "picture";
    // Lies beside the served folder, so only a path that climbs out of it could reach this text.
    std::ofstream(temp.Str() + "/secret.txt") << "secret";
    server->ServeFolder("http://127.0.0.1:8080/Promo", temp.Str() + "/Promo");
    server->Install();
    // A query is ignored when the file is looked up. Climbing out fails with a plain slash and
    // with an encoded one, and the bare folder gives no listing; these answer 404 just like a
    // missing file.
    const struct {
        const char* url;
        long status;
        const char* body;
    } cases[] = {
        {"http://127.0.0.1:8080/Promo/a.png", 200, "picture"},
        {"http://127.0.0.1:8080/Promo/a.png?v=2", 200, "picture"},
        {"http://127.0.0.1:8080/Promo/missing.png", 404, ""},
        {"http://127.0.0.1:8080/Promo/../secret.txt", 404, ""},
        {"http://127.0.0.1:8080/Promo/..%2Fsecret.txt", 404, ""},
        {"http://127.0.0.1:8080/Promo/", 404, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto reply = Get(c.url);
        EXPECT_EQ(reply->ResponseCode(), c.status);
        EXPECT_EQ(reply->Text(), c.body);
    }
    // One for each case, so requests that end in 404 are counted too.
    EXPECT_EQ(server->FileRequests(), 6);
}

}  // namespace
