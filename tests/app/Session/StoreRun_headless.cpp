// The built game buys a store item through the in-process store, answered as --store-answer says:
// a cancelled purchase stops the run with the store's reason and grants nothing; a completed one is
// confirmed, and the store keeps nothing pending.
#include <string>

#include <gtest/gtest.h>

#include "SlotRun.h"

namespace {

constexpr const char* kBuyCoins =
    "choose incognito\nchoose slot 1\naccept privacy\nclick Canvas/Menu/Play\nwait until scene GameScene\n"
    "play intro\nwait until player\nbuy CoinsSmall\nquit\n";

class StoreRun : public Testing::SlotRun {
protected:
    Output Buy(const std::string& answer) {
        std::ofstream(File(answer + ".txt")) << kBuyCoins;
        return game.Run({"--data-dir", Data() + "-" + answer, "--seed", "3", "--store-answer", answer, "--script",
                         File(answer + ".txt")});
    }
};

TEST_F(StoreRun, TheStoreAnswersAsTheOptionSays) {
    const Output cancelled = Buy("UserCancelled");
    EXPECT_NE(cancelled.code, 0) << cancelled.out << cancelled.err;
    EXPECT_NE((cancelled.out + cancelled.err).find("the store failed (UserCancelled), nothing granted"),
              std::string::npos)
        << cancelled.out << cancelled.err;
    EXPECT_NE(cancelled.out.find("  store: connected, 8 products; purchases 1 (0 completed, 1 failed), 0 pending\n"),
              std::string::npos)
        << cancelled.out;

    const Output completed = Buy("complete");
    EXPECT_EQ(completed.code, 0) << completed.out << completed.err;
    ExpectCleanLog(completed);
    EXPECT_NE(completed.out.find("  store: connected, 8 products; purchases 1 (1 completed, 0 failed), 0 pending\n"),
              std::string::npos)
        << completed.out;
}

}  // namespace
