// The built game three times on one data folder: signing in as a player, the restored sign-in that
// needs no choice, and a restored sign-in that fails (no account), so the panel asks again.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "support/GameProcess.h"

namespace {

using Output = Testing::GameProcess::Output;

constexpr const char* kToTheGame =
    "choose slot 1\naccept privacy\nclick Canvas/Menu/Play\nwait until scene GameScene\nquit\n";

class SignIn : public ::testing::Test {
protected:
    std::string Data() const { return (temp.Path() / "data").string(); }

    Output Play(const std::string& name, const std::string& text, const std::vector<std::string>& extra = {}) {
        const std::string file = (temp.Path() / name).string();
        std::ofstream(file) << text;
        std::vector<std::string> args = {"--data-dir", Data(), "--seed", "3", "--script", file};
        args.insert(args.end(), extra.begin(), extra.end());
        return game.Run(args);
    }
    std::string Prefs() const {
        std::ifstream in(Data() + "/device-prefs.json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void ExpectCleanLog(const Output& run) {
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.err.find("[error]"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("[exception]"), std::string::npos) << run.err;
        EXPECT_NE(run.out.find("log: 0 errors"), std::string::npos) << run.out;
    }

    Testing::TempDir temp;
    Testing::GameProcess game{ISLES_EXECUTABLE, temp.Str()};
};

TEST_F(SignIn, SignedInPlayerIsRestoredAndAFailedRestoreAsksAgain) {
    const Output first = Play("first.txt", std::string("choose sign-in\n") + kToTheGame, {"--account", "Ana"});
    ExpectCleanLog(first);
    EXPECT_NE(first.out.find("  sign-in: Authorized, signed in as Ana\n"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("  remote config: connected, fetch True; advertise_enabled False (remote), "
                             "banner_config (remote, 714 bytes), photon_chat_config_2 (remote, 39 bytes)\n"),
              std::string::npos)
        << first.out;
    EXPECT_NE(Prefs().find(R"({\"IsIncognito\":2})"), std::string::npos) << Prefs();

    // The stored choice signs in again: no choice is asked for.
    const Output second = Play("second.txt", kToTheGame, {"--account", "Ana", "--log-level", "info"});
    ExpectCleanLog(second);
    EXPECT_NE(second.out.find("  sign-in: Authorized, signed in as Ana\n"), std::string::npos) << second.out;
    EXPECT_NE(second.err.find("ConnectResultHandler True"), std::string::npos) << second.err;

    // Without the account the restored sign-in fails; the panel asks again and incognito passes.
    const Output third = Play("third.txt", std::string("choose incognito\n") + kToTheGame, {"--log-level", "info"});
    EXPECT_EQ(third.code, 0) << third.err;
    EXPECT_NE(third.err.find("ConnectResultHandler False"), std::string::npos) << third.err;
    EXPECT_EQ(third.err.find("[Session] sign-in was not asked"), std::string::npos) << third.err;
    EXPECT_NE(third.out.find("  sign-in: Incognito\n"), std::string::npos) << third.out;
    EXPECT_NE(Prefs().find(R"({\"IsIncognito\":1})"), std::string::npos) << Prefs();
}

}  // namespace
