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
    ~LocalGameServerTest() override { server->Uninstall(); }

    std::string versionsFile = temp.Str() + "/versions.json";
    std::shared_ptr<Platform::LocalGameServer> server =
        std::make_shared<Platform::LocalGameServer>(kTime, kVersions, versionsFile);
};

TEST_F(LocalGameServerTest, AnswersTheGameEndpointsAndPassesTheRestOn) {
    std::ofstream(versionsFile) << R"({"items":[{"key":"minversionandroid","value":"0.1.0"}]})";
    fake->Set("file:///content/x", Engine::FakeReply::Ok("packaged"));
    server->Install();

    auto time = Get(std::string(kTime) + "?n=1");
    EXPECT_EQ(time->ResponseCode(), 200);
    EXPECT_EQ(time->Text(), "\"" + Engine::DateTime::UtcNow().ToString("o") + "\"");
    auto versions = Get(std::string(kVersions) + "?n=2");
    EXPECT_EQ(versions->Text(), R"({"items":[{"key":"minversionandroid","value":"0.1.0"}]})");
    EXPECT_EQ(Get("file:///content/x")->Text(), "packaged");
    EXPECT_EQ(fake->Count(kTime), 0);  // the game's endpoints never reach the transport below

    server->Uninstall();
    EXPECT_EQ(Engine::WebTransport::Current(), fake);
}

TEST_F(LocalGameServerTest, AMissingVersionListAnswersNotFoundWithALoggedError) {
    server->Install();
    auto versions = Get(kVersions);
    EXPECT_EQ(versions->ResponseCode(), 404);
    EXPECT_TRUE(versions->IsHttpError());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[LocalGameServer] Cannot read the version list"));
}

}  // namespace
