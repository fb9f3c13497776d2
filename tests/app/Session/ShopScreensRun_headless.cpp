// The built game buys through the shop's screens, twice on one data folder: the first run, with 200
// coins, opens the shop on the consumables, reads the free item's price, buys it and a food crate and
// opens the crate from the confirmation panel; the second, 20 minutes of clock later, finds the free
// item's cooldown over and buys it again.
#include <string>

#include <gtest/gtest.h>

#include "CommonCode/Portable/Extensions/Anticheat/SafePlayerPrefs.h"
#include "SlotRun.h"
#include "engine/prefs/FilePrefsStore.h"
#include "engine/prefs/Prefs.h"

namespace {

constexpr const char* kIntoTheGame =
    "choose incognito\nchoose slot 1\naccept privacy\nclick Canvas/Menu/Play\nwait until scene GameScene\n"
    "play intro\nwait until player\n";
constexpr const char* kList = "GameCanvas/GameScreens/ShopCanvas/ShopPanels/ShopMenu";
const std::string kScreens = "GameCanvas/GameScreens/";

class ShopScreensRun : public Testing::SlotRun {
protected:
    Output Run(const std::string& name, const std::string& script, const std::string& clockOffset = {}) {
        std::ofstream(File(name)) << script;
        std::vector<std::string> args = {"--data-dir", Data(),     "--seed",   "3",
                                         "--script",   File(name), "--screen", "960x540"};
        if (!clockOffset.empty()) args.insert(args.end(), {"--clock-offset", clockOffset});
        return game.Run(args);
    }
    static bool Has(const Output& run, const std::string& text) { return run.out.find(text) != std::string::npos; }
};

TEST_F(ShopScreensRun, TheShopIsBoughtFromThroughItsScreens) {
    {
        std::filesystem::create_directories(Data());
        auto previous =
            Engine::Prefs::SetStore(std::make_shared<Engine::FilePrefsStore>(Data() + "/device-prefs.json"));
        Patterns::Portable::Extensions::Anticheat::SafePlayerPrefs::SetInt("HARD", 200);
        ASSERT_TRUE(Engine::Prefs::Save());
        Engine::Prefs::SetStore(previous);
    }
    const std::string list = kList;
    const std::string panel = list + "/Confirmation/";
    std::string script = std::string(kIntoTheGame) + "open Shop\nshop tab Consumable\n";
    script += "expect " + list + "/Row1/FreeCoins/Price = FREE\n";
    script += "buy FreeCoins\nbuy BronzeFoodCrate\n";
    script += "expect " + panel + "Open shown\n";
    // The list after one crate, then the crate opened from its panel again.
    script +=
        "click " + panel + "Close\nwait 1s\ncapture " + File("shop.png") + "\ndump screens " + File("shop.txt") + "\n";
    script += "click " + list + "/Row1/BronzeFoodCrate\nopen box BronzeFoodCrate\n";
    script += "click " + kScreens + "ShopCanvas/ShopPanels/OpenPack/Card/Open\nwait until rolled\n";
    // Past the first delay, back to the menu, where the prompt asks.
    script +=
        "advance clock 4m\nopen Pause\nclick " + kScreens + "PauseScreen/Panel/Exit\nwait until scene MenuScene\n";
    script += "wait 1s\nrate us later\nquit\n";
    const Output first = Run("first.txt", script);
    EXPECT_EQ(first.code, 0) << first.out << first.err;
    ExpectCleanLog(first);
    EXPECT_TRUE(Has(first, "economy: coins 190,")) << first.out;
    EXPECT_TRUE(Has(first, "rate us: Later, next after 10 min")) << first.out;
    EXPECT_TRUE(std::filesystem::exists(File("shop.png")));
    const std::string dump = Read("shop.txt");
    // The consumables as drawn: the slots with their prices, the inventory slot's limit, the free
    // item's cooldown.
    for (const std::string& drawn :
         {list + "/Row1/FreeCoins/Price | text", list + "/Row1/BronzeFoodCrate/Price | text",
          list + "/Row2/SilverToolCrate/Price | text", list + "/Row2/InventorySlot/Limit/Count | text",
          list + "/Row1/FreeCoins/Timer/Text | text"})
        EXPECT_NE(dump.find(drawn), std::string::npos) << drawn << "\n" << dump;
    for (const char* text : {"| FREE", "| 20", "| 60", "| 50", "| 10", "| 00:"})
        EXPECT_NE(dump.find(text), std::string::npos) << text << "\n" << dump;

    const Output second = Run("second.txt",
                              std::string(kIntoTheGame) + "open Shop\nshop tab Consumable\nexpect " + list +
                                  "/Row1/FreeCoins/Timer hidden\nbuy FreeCoins\nquit\n",
                              "20m");
    EXPECT_EQ(second.code, 0) << second.out << second.err;
    ExpectCleanLog(second);
    EXPECT_TRUE(Has(second, "economy: coins 200,")) << second.out;
    EXPECT_TRUE(Has(second, "shop screen: tab Consumable, 2 rows, 4 slots, confirmation none")) << second.out;
    EXPECT_TRUE(Has(second, "rate us: Later, delay running")) << second.out;
}

}  // namespace
