// The storage stand-in: metadata of packaged folders, everything else passed on.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "StandInFixture.h"
#include "engine/io/Paths.h"
#include "platform/Server/LocalStorageServer.h"

namespace {

// The base fixture has already made its fake transport the current one when this constructor runs,
// so the storage server installs on top of it and whatever it doesn't answer lands in the fake's
// log. On the way out this destructor runs before the base's, so the server is uninstalled before
// the earlier transport is put back.
class LocalStorageServerTest : public ServerTests::StandInFixture {
protected:
    LocalStorageServerTest() {
        // The two folders are process-wide settings, so the old values are kept here and restored
        // in the destructor for later tests.
        savedAssets = Engine::Paths::AssetsFolder();
        savedData = Engine::Paths::DataFolder();
        Engine::Paths::SetAssetsFolder(temp.Str() + "/assets");
        Engine::Paths::SetDataFolder(temp.Str());
        std::filesystem::create_directories(temp.Path() / "assets/Bundles/19/gamecore");
        std::ofstream(temp.Path() / "assets/Bundles/19/gamecore/bundle.json") << R"({"name":"gamecore"})";
        storage->Install();
    }
    ~LocalStorageServerTest() override {
        storage->Uninstall();
        Engine::Paths::SetAssetsFolder(savedAssets);
        Engine::Paths::SetDataFolder(savedData);
    }
    std::string savedAssets, savedData;
    std::shared_ptr<Platform::LocalStorageServer> storage = std::make_shared<Platform::LocalStorageServer>();
};

TEST_F(LocalStorageServerTest, PackagedFoldersAnswerTheirMetadata) {
    const std::string bundle = Engine::Paths::ContentBase() + "Bundles/19/gamecore";
    auto reply = Get(bundle);
    ASSERT_EQ(reply->ResponseCode(), 200);
    auto meta = nlohmann::json::parse(reply->Text());
    EXPECT_EQ(meta["name"], "Bundles/19/gamecore");
    // The text written to bundle.json is 19 characters long with no newline, and the size is
    // compared as a string, not a number.
    EXPECT_EQ(meta["size"], "19");
    EXPECT_EQ(meta["downloadTokens"], Platform::LocalStorageServer::TokenOf("Bundles/19/gamecore"));
    EXPECT_EQ(Platform::LocalStorageServer::TokenOf("Bundles/19/gamecore").size(), 8u);
    EXPECT_EQ(Get(bundle + "/")->Text(), reply->Text());
    // The plain and the trailing-slash request each count as one, and neither reaches the fake.
    EXPECT_EQ(storage->MetadataRequests(), 2);
    EXPECT_EQ(fake->Log().size(), 0u);

    // The files themselves, a download link, a file, a missing folder and a climb out: passed on.
    for (const std::string& url :
         {bundle + "?alt=media&token=x", bundle + "/bundle.json", Engine::Paths::ContentBase() + "Bundles/19/none",
          Engine::Paths::ContentBase() + "Bundles/../Bundles/19/gamecore", std::string("http://elsewhere/b")})
        Get(url);
    EXPECT_EQ(fake->Log().size(), 5u);
    EXPECT_EQ(storage->MetadataRequests(), 2);
}

}  // namespace
