// The wallet widget: its text follows the wallet, its icon the highest stage below the value, and
// its seven stages keep the thresholds set in the scene.
#include <gtest/gtest.h>

#include "Game/UI/WalletUIController.h"
#include "ShopScene.h"
#include "engine/scenes/Templates.h"

using namespace ShopTests;

namespace {

class WalletWidget : public ShopScene {
protected:
    // The Text is added before Reset because nothing here assigns _currencyText, yet the tests
    // read it. The thresholds go in before InitializeSprites, and the sprites are replaced after
    // it, so "Coins1" to "Coins7" are the names the tests see.
    Game::UI::WalletUIController* Widget(std::vector<std::int32_t> thresholds) {
        auto* object = Engine::SceneObject::Create("Wallet");
        auto* widget = object->AddComponent<Game::UI::WalletUIController>();
        object->AddComponent<Engine::Text>();
        widget->Reset();
        widget->iconImage = Engine::CreateChild(*object, "Icon")->AddComponent<Engine::Image>();
        widget->iconKey = "Coins";
        widget->count = std::move(thresholds);
        widget->InitializeSprites();
        for (int i = 0; i < 7; ++i)
            widget->sprites[static_cast<std::size_t>(i)] =
                std::make_shared<Engine::Sprite>("Coins" + std::to_string(i + 1), nullptr, Engine::TextureRect{});
        object->SetActive(false);
        return widget;
    }
    static std::string Icon(const Game::UI::WalletUIController* w) {
        return w->iconImage->GetSprite() ? w->iconImage->GetSprite()->Name() : "<none>";
    }
};

TEST_F(WalletWidget, TheIconShowsTheHighestStageBelowTheValue) {
    const struct {
        std::vector<std::int32_t> thresholds;
        int coins;
        const char* icon;
    } cases[] = {
        {{0, 100, 500, 1000, 5000, 10000, 50000}, 250, "Coins2"},
        {{0, 100, 500, 1000, 5000, 10000, 50000}, 0, "<none>"},
        {{0, 100, 500, 1000, 5000, 10000, 50000}, 50001, "Coins7"},
        // The four added thresholds are 0: any positive value shows the seventh.
        {{0, 100, 500}, 1, "Coins7"},
        {{0, 100, 500}, 0, "<none>"},
    };
    // The comparison is strict: 250 is above 0 and 100 but not 500, so stage 2 shows, while 0 is
    // not above the first threshold of 0 and shows no icon.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.coins) + " coins over " + std::to_string(c.thresholds.size()) + " stages");
        SetCoins(c.coins);
        auto* widget = Widget(c.thresholds);
        EXPECT_EQ(widget->count.size(), 7u);
        EXPECT_EQ(widget->count[1], c.thresholds[1]);
        widget->Owner()->SetActive(true);
        EXPECT_EQ(Icon(widget), c.icon);
        EXPECT_EQ(widget->_currencyText->GetText(), std::to_string(c.coins));
        runtime->DestroyImmediate(widget->Owner());
    }
}

TEST_F(WalletWidget, ItFollowsTheWalletOnlyWhileEnabled) {
    auto* widget = Widget({0, 100, 500, 1000, 5000, 10000, 50000});
    widget->Owner()->SetActive(true);
    Wallet("HARD")->AddCurrency(600);
    EXPECT_EQ(widget->_currencyText->GetText(), "600");
    EXPECT_EQ(Icon(widget), "Coins3");
    Wallet("SLOT")->AddCurrency(1);  // another wallet: the text stays
    EXPECT_EQ(widget->_currencyText->GetText(), "600");
    widget->Owner()->SetActive(false);
    // The balance still grows while the widget is off: 600 + 10 gives the 610 checked at the end,
    // though the text stays at 600.
    Wallet("HARD")->AddCurrency(10);
    EXPECT_EQ(widget->_currencyText->GetText(), "600");
    // Outside a test build the widget adds nothing.
    widget->AddValue();
    EXPECT_EQ(Coins(), 610);
}

}  // namespace
