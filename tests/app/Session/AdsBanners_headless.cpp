// The built game twice on one data folder: an ad watched over the ads SDK (skipped) while the promo
// banners of the packaged remote list download into the data folder; then the default dummy back-end,
// which grants the ad, and a run that downloads nothing because every banner is cached.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/resources/Texture.h"
#include "SlotRun.h"

namespace {

// Plays one script twice through the real executable and compares the printed summary and the
// files on disk. Both runs share the data folder, so the second depends on what the first one
// downloaded and the order cannot change.
constexpr const char* kWatch =
    "choose incognito\nchoose slot 1\naccept privacy\nclick Canvas/Menu/Play\nwait until scene GameScene\n"
    "watch ad Android_Rewarded\nquit\n";

class AdsBanners : public Testing::SlotRun {
protected:
    Output Play(const std::vector<std::string>& extra) {
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before the game starts.
        std::ofstream(File("watch.txt")) << kWatch;
        std::vector<std::string> args = {"--data-dir", Data(), "--seed", "3", "--script", File("watch.txt")};
        args.insert(args.end(), extra.begin(), extra.end());
        return game.Run(args);
    }
};

TEST_F(AdsBanners, AnAdOverTheSdkThenTheDummyAndTheBannersCachedOnce) {
    const Output first = Play({"--ads", "sdk:skipped"});
    ExpectCleanLog(first);
    EXPECT_NE(first.out.find("  ads: AdsSdkBehaviour, requests 1 (Finished 0, Skipped 1, Failed 0)\n"),
              std::string::npos)
        << first.out;
    // The three downloads are one file for Driftwood and two for Pebbletoss, its banner and its
    // icon.
    EXPECT_NE(first.out.find("  banners: 2 active of 3; cached Driftwood (banner), Pebbletoss (banner, icon); "
                             "downloads 3, failed 0\n"),
              std::string::npos)
        << first.out;
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(Data()) / "Promo"))
        files.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted before the comparison.
    std::sort(files.begin(), files.end());
    // Compares the whole list, so a stray extra file in the folder fails the test as well as a
    // missing one.
    ASSERT_EQ(files, (std::vector<std::string>{"DriftwoodBanner.png", "PebbletossBanner.png", "PebbletossIcon.png"}));
    const struct {
        const char* file;
        int width, height;
    } images[] = {
        {"DriftwoodBanner.png", 320, 100}, {"PebbletossBanner.png", 320, 100}, {"PebbletossIcon.png", 64, 64}};
    for (const auto& image : images) {
        SCOPED_TRACE(image.file);
        const auto bytes = Engine::Files::ReadAllBytes(Data() + "/Promo/" + image.file);
        // Stops here when the file cannot be read, because the next line dereferences the result.
        ASSERT_TRUE(bytes.has_value());
        const auto texture = Engine::Texture::Decode(*bytes);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->Width(), image.width);
        EXPECT_EQ(texture->Height(), image.height);
    }

    // No --ads argument this time, which selects the dummy; the same folder still holds the three
    // images.
    const Output second = Play({});
    ExpectCleanLog(second);
    EXPECT_NE(second.out.find("  ads: DummyAdvertiseBehaviour, requests 1 (Finished 1, Skipped 0, Failed 0)\n"),
              std::string::npos)
        << second.out;
    // Starts at the semicolon, so only the download counts are checked and not the banner list
    // before them.
    EXPECT_NE(second.out.find("; downloads 0, failed 0\n"), std::string::npos) << second.out;
}

}  // namespace
