/*
 * Plays the shop's screens the way a player would and compares texts, visibility and coins with
 * what the design rows call for. Most tests write a small catalogue into the fixture tab, draw it,
 * find a slot by name and click it; the click either starts a purchase or opens the confirmation
 * panel, whose own button then buys. Others use the sample tabs, whose names and prices therefore
 * appear in the expectations. The list works from design rows and purchase history at the moment
 * of drawing, so both are written before CreateSlots().
 */
#include <gtest/gtest.h>

#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/HoldUIModule.h"
#include "Game/Shop/Views/ShopCountView.h"
#include "Game/Shop/Views/ShopLimitationView.h"
#include "Game/Shop/Views/ShopPriceView.h"
#include "Game/Shop/Views/ShopTimerView.h"
#include "Game/UI/ItemInfoController.h"
#include "ShopScreensScene.h"

using namespace ShopTests;
using Engine::LogLevel;

namespace {

// Keeps the states in order of arrival, so showing and then hiding the info reads {true, false}.
struct InfoListener : Engine::Component {
    void On(Game::UI::ItemInfoController::ShowItemInfo& message) { states.push_back(message.State); }
    std::vector<bool> states;
};

// Looks at whether the button has a click handler, not at whether it is interactable. A slot
// without a button module counts as not clickable.
bool Clickable(SimpleUISlot& slot) { return slot.ButtonModule() && !slot.ButtonModule()->OnClick().Empty(); }

}  // namespace

class ShopScreens : public ShopScreensScene {};

// Seven active items fill rows of 2, 2, 2 and 1; F is inactive and takes no place. In the second
// case Once has reached its limit of one purchase. It has the lowest ShopId but comes after the
// other two, so its place is in the second row, which is drawn with no slot: {2, 0}.
TEST_F(ShopScreens, TheListFillsRowsOfTwoAndListsByStockAndLimit) {
    struct Case {
        const char* what;
        std::vector<std::string> items;
        int boughtId;  // bought once before the draw (0: none)
        std::vector<int> rows;
        std::vector<std::string> listed;
    };
    const std::vector<Case> cases = {
        {"seven active items and an inactive one",
         {"7001, '', 'A', 5, -1, 0, 1", "7002, '', 'B', 5, -1, 0, 1", "7003, '', 'C', 5, -1, 0, 1",
          "7004, '', 'D', 5, -1, 0, 1", "7005, '', 'E', 5, -1, 0, 1", "7006, '', 'F', 5, -1, 0, 0",
          "7007, '', 'G', 5, -1, 0, 1", "7008, '', 'H', 5, -1, 0, 1"},
         0,
         {2, 2, 2, 1},
         {"A", "B", "C", "D", "E", "G", "H"}},
        {"a single purchase bought once is not listed (its row stays, empty)",
         {"7002, '', 'Never', 5, 0, 0, 1", "7003, '', 'Always', 5, -1, 0, 1", "7001, '', 'Once', 5, 1, 0, 1"},
         7001,
         {2, 0},
         {"Never", "Always"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EmptyTab(FixtureTab);
        Catalogue(c.items, {"7001, 'Rope', 1, 1, 'ADD_ITEM'", "7002, 'Rope', 1, 1, 'ADD_ITEM'"});
        // The purchase is recorded before the draw because the list checks the limit while
        // drawing. An id of 0 skips this step.
        if (c.boughtId) shop->ShopModel()->WriteShopHistory(*Pivot(c.boughtId));
        menu->CreateSlots(FixtureTab);
        EXPECT_EQ(RowSizes(), c.rows);
        std::vector<std::string> listed;
        for (SimpleUISlot* row : menu->Rows())
            for (SimpleUISlot* slot : RowSlots(*row)) listed.push_back(slot->Owner()->Name());
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(menu->Rows().front()->Owner()->Name(), "Row1");
        // Both cases use the same ids. EmptyTab() would merely move the old rows to another tab,
        // so they are deleted before the next case inserts its own.
        Game::DataBase::DataBaseManager::BalanceDataBase()->Connection()->Execute(
            "delete from \"ShopPivot\" where \"ShopId\" between 7001 and 7008");
    }
}

// MultipleBuy has three kinds of value: 0 is shown as a limit of "0" and cannot be bought, -1
// means no limit and hides the limit view, and a positive number is the limit itself.
TEST_F(ShopScreens, LimitsPricesAndTheBuyButtonOfTheConfirmation) {
    Catalogue({"7001, '', 'Never', 5, 0, 0, 1", "7002, '', 'Free', 0, -1, 0, 1", "7003, '', 'Ten', 50, 10, 0, 1"},
              {"7001, 'Rope', 1, 1, 'ADD_ITEM'", "7002, 'Coins', 10, 1, 'ADS_HARD'", "7003, 'Rope', 3, 1, 'ADD_ITEM'"});
    menu->CreateSlots(FixtureTab);
    struct Case {
        const char* name;
        bool limitShown;
        std::string limit, price, count;
        bool coin;
    };
    // A cost of 0 reads "FREE" and hides the coin image. A single unit has no count text, while 10
    // and 3 units read "x10" and "x3". The hidden limit view of Free still carries the text "-1",
    // so visibility is checked apart from the text.
    for (const Case& c : std::vector<Case>{{"Never", true, "0", "5", "", true},
                                           {"Free", false, "-1", "FREE", "x10", false},
                                           {"Ten", true, "10", "50", "x3", true}}) {
        SCOPED_TRACE(c.name);
        SimpleUISlot* slot = Slot(c.name);
        ASSERT_TRUE(slot);
        auto* limit = slot->Get<ShopLimitationView>();
        EXPECT_EQ(limit->IsShown(), c.limitShown);
        EXPECT_EQ(Text(limit->_limitCount.Get()), c.limit);
        auto* price = slot->Get<ShopPriceView>();
        EXPECT_EQ(Text(price->Price.Get()), c.price);
        EXPECT_EQ(price->CoinsImage->Enabled(), c.coin);
        EXPECT_EQ(Text(slot->Get<ShopCountView>()->TextComponent()), c.count);
    }
    // An item that cannot be sold still opens the panel; the refusal shows on the panel's buy
    // button.
    Slot("Never")->ButtonModule()->Click();
    ASSERT_TRUE(panel->IsActive());
    EXPECT_FALSE(panel->ActiveView()->ButtonModule()->Button()->Interactable()) << "MultipleBuy 0 is never sold";
    // The same panel now shows another item, so the button must be worked out again and not keep
    // the disabled state left by Never.
    Slot("Ten")->ButtonModule()->Click();
    EXPECT_TRUE(panel->ActiveView()->ButtonModule()->Button()->Interactable());
}

// The timer view follows the clock frame by frame, while the click handler is decided when the
// slot is drawn. The two can therefore disagree between the end of a cooldown and the next draw.
TEST_F(ShopScreens, ACooldownHidesItsTimerButItsClickReturnsOnlyWithTheNextDraw) {
    Catalogue({"7001, '', 'Timed', 5, -1, 60, 1"}, {"7001, 'Rope', 1, 1, 'ADD_ITEM'"});
    // The cooldown starts at the clock's current time. Ten seconds later, 60 - 10 leaves the
    // "00:00:50" expected below.
    shop->ShopModel()->WriteShopHistory(*Pivot(7001));
    clock->now = clock->now + Engine::TimeSpan::FromSeconds(10);
    menu->CreateSlots(FixtureTab);
    SimpleUISlot* slot = Slot("Timed");
    ASSERT_TRUE(slot);
    auto* timer = slot->Get<ShopTimerView>();
    Frame();
    EXPECT_TRUE(timer->Panel->ActiveSelf());
    EXPECT_EQ(Text(timer->Text.Get()), "00:00:50");
    EXPECT_FALSE(Clickable(*slot));

    // 10 + 51 = 61 seconds since the purchase, one second past the 60 of the cooldown.
    clock->now = clock->now + Engine::TimeSpan::FromSeconds(51);
    Frame();
    EXPECT_FALSE(timer->Panel->ActiveSelf());
    EXPECT_FALSE(Clickable(*slot)) << "the click waits for the next draw";
    // -1 draws the current tab again, here the fixture tab, as Timed exists nowhere else.
    menu->CreateSlots(-1);
    ASSERT_TRUE(Slot("Timed"));
    EXPECT_TRUE(Clickable(*Slot("Timed")));
}

// An empty tab logs a warning and the menu turns to tab 1. The fallback is tried once, so an empty
// tab 1 ends in an empty list and not in an endless retry.
TEST_F(ShopScreens, AnEmptyTabFallsBackToTheFirstAndAnEmptyFirstTabLeavesTheListEmpty) {
    EmptyTab(FixtureTab);
    menu->CreateSlots(FixtureTab);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "There is No Shop Records. ")) << log.Dump();
    EXPECT_EQ(menu->CurrentTab(), 1);
    EXPECT_TRUE(Slot("StarterPack")) << "the popular tab is drawn instead";

    EmptyTab(1);
    // Cleared so that the count below covers this draw alone: one warning for the fixture tab and
    // one for tab 1.
    log.Clear();
    menu->CreateSlots(FixtureTab);
    EXPECT_EQ(log.Count(LogLevel::Warning, "There is No Shop Records. "), 2);
    EXPECT_TRUE(menu->Rows().empty());
}

// Six contents fit as they are, since a "+1" would take the same place as the sixth. From seven
// on, five are shown and the rest is counted: nine give "+4", and the box's eight results give
// "+3". The results of a box show "%" in place of a count.
TEST_F(ShopScreens, PreviewsShowFiveContentsThenTheRest) {
    std::vector<std::string> grants;
    const char* items[] = {"Rope", "Berry", "CleanWater", "Bandage", "CookedMeat", "Stone", "Wood", "Coins", "Ruby"};
    // The count is the item's position, so the drawn texts also prove the order: Rope 1, Berry 2,
    // up to Ruby 9. The first row gets Chance 0 and the others 1, and the preview shows its count
    // all the same.
    for (int i = 0; i < 9; ++i)
        grants.push_back("7001, '" + std::string(items[i]) + "', " + std::to_string(i + 1) + ", " + (i ? "1" : "0") +
                         ", 'ADD_ITEM'");
    for (int i = 0; i < 6; ++i)
        grants.push_back("7002, '" + std::string(items[i]) + "', " + std::to_string(i + 1) + ", " + (i ? "1" : "0") +
                         ", 'ADD_ITEM'");
    grants.push_back("7003, 'BronzeToolCrate', 1, 1, 'LOOTBOX'");
    Catalogue({"7001, '', 'Nine', 5, -1, 0, 1", "7002, '', 'Six', 5, -1, 0, 1", "7003, '', 'Box', 5, -1, 0, 1"},
              grants);
    menu->CreateSlots(FixtureTab);
    using Texts = std::vector<std::string>;
    EXPECT_EQ(Contents(*Slot("Nine")), (Texts{"1", "2", "3", "4", "5", "+4"}));
    EXPECT_EQ(Contents(*Slot("Six")), (Texts{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(Contents(*Slot("Box")), (Texts{"%", "%", "%", "%", "%", "+3"}));

    auto* listener = Engine::SceneObject::Create("Info")->AddComponent<InfoListener>();
    root->EventManager()->SubscribeTo(listener, &InfoListener::On);
    auto* content = Slot("Nine")->Get<Patterns::Portable::UI::UISlot::Modules::SpawnerUIModule>()->SlotSpawner();
    auto* first = dynamic_cast<SimpleUISlot*>((*content)[0]);
    ASSERT_TRUE(first);
    auto* hold = first->Get<Patterns::Portable::UI::UISlot::Modules::uGUI::HoldUIModule>();
    ASSERT_TRUE(hold);
    // Switching the module on and off stands for pressing and releasing the content slot. Each
    // change reaches the listener through the event manager.
    hold->SetIsActive(true);
    hold->SetIsActive(false);
    EXPECT_EQ(listener->states, (std::vector<bool>{true, false}));
}

// The second view has sixteen places. The three contents come first, in the order of their rows,
// and 16 - 3 = 13 empty slots fill the rest. A row with ItemCount 0, here Berry, shows "%" instead
// of a number.
TEST_F(ShopScreens, TheConfirmationPadsContentsAndRefusesAnItemWithoutRows) {
    Catalogue({"7001, '', 'Three', 5, -1, 0, 1", "3007, '', 'Empty', 5, -1, 0, 1"},
              {"7001, 'Rope', 2, 0, 'ADD_ITEM'", "7001, 'Berry', 0, 1, 'ADD_ITEM'", "7001, 'Stone', 4, 1, 'ADD_ITEM'"});
    panel->AskConfirmation(Pivot(7001), nullptr);
    ASSERT_TRUE(panel->IsActive());
    EXPECT_EQ(panel->ActiveView(), panel->Views[1].Get()) << "a pack uses the second view";
    const auto texts = Contents(*panel->ActiveView());
    // This has to stop the test on a wrong size, because the next check reads the first four
    // entries by iterator.
    ASSERT_EQ(texts.size(), 16u);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 4),
              (std::vector<std::string>{"2", "%", "4", ""}));
    EXPECT_EQ(std::count(texts.begin(), texts.end(), ""), 13);

    // The panel is still open from the pack above, so this also shows that an item without balance
    // rows closes it and does not leave the earlier contents up.
    panel->AskConfirmation(Pivot(3007), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Exception, "No Shop Balance 3007")) << log.Dump();
    EXPECT_FALSE(panel->IsActive());
}

// After a box is bought the panel stays, because the player can now open the box from it. For
// other items the purchase ends the panel's work and it closes.
TEST_F(ShopScreens, BuyingABoxKeepsThePanelAndEnablesOpenAnythingElseClosesIt) {
    SetCoins(200);
    menu->CreateSlots(3);
    Slot("BronzeFoodCrate")->ButtonModule()->Click();
    ASSERT_TRUE(panel->IsActive());
    auto* open = panel->PackOpenButton.Get();
    EXPECT_TRUE(open->Owner()->ActiveSelf());
    EXPECT_FALSE(open->Button()->Interactable()) << "no box in the inbox yet";
    panel->ActiveView()->ButtonModule()->Click();
    // The crate costs 20, so 200 becomes 180; the inventory slot bought below costs 50 and leaves
    // 130.
    EXPECT_EQ(Coins(), 180);
    EXPECT_TRUE(panel->IsActive());
    EXPECT_TRUE(open->Button()->Interactable());
    EXPECT_EQ(Text(panel->ActiveView()->countDescription->Description.Get()), "1");
    ASSERT_TRUE(Slot("BronzeFoodCrate")) << "the list was drawn again";

    // Clicked while the panel still shows the crate, so the open button has to be hidden by the
    // change of item.
    Slot("InventorySlot")->ButtonModule()->Click();
    EXPECT_FALSE(open->Owner()->ActiveSelf());
    panel->ActiveView()->ButtonModule()->Click();
    EXPECT_EQ(Coins(), 130);
    EXPECT_FALSE(panel->IsActive());
    // The limit text shows what is left, not the limit itself, so one purchase lowers it to 9.
    EXPECT_EQ(Text(Slot("InventorySlot")->Get<ShopLimitationView>()->_limitCount.Get()), "9");
}

// A store item sold as a pack goes through the panel, where its contents are listed; a plain store
// item starts its purchase with the first click.
TEST_F(ShopScreens, StoreSlotsBuyAtOnceOrThroughThePanel) {
    std::vector<std::string> started;
    ShopController::OnPurchaseStarted.Add([&](const std::string& id) { started.push_back(id); });
    menu->CreateSlots(1);
    ASSERT_TRUE(Slot("PremiumAccount"));
    // Items with a store id take their price text from the shop's GetPrice(), not from the Cost
    // column.
    EXPECT_EQ(Text(Slot("PremiumAccount")->Get<ShopPriceView>()->Price.Get()), shop->GetPrice("premium_account"));
    Slot("PremiumAccount")->ButtonModule()->Click();
    EXPECT_EQ(started, std::vector<std::string>{"premium_account"});
    EXPECT_FALSE(panel->IsActive());

    Slot("StarterPack")->ButtonModule()->Click();
    EXPECT_EQ(started.size(), 1u) << "a pack asks first";
    ASSERT_TRUE(panel->IsActive());
    panel->ActiveView()->ButtonModule()->Click();
    EXPECT_EQ(started, (std::vector<std::string>{"premium_account", "starter_pack"}));
}

TEST_F(ShopScreens, OneTabPerCategoryAndATabWithoutActiveItemsHides) {
    tabs->CreateTabs();
    tabs->UpdateTabs();
    // Collected in spawn order, so the comparison also fixes the order of the tabs.
    std::vector<std::string> names;
    for (const auto& t : tabs->spawner->Spawned()) names.push_back(t->Owner()->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Popular", "Coins", "Consumable", "Exchange"}));
    EXPECT_TRUE(tabs->FindTab("Exchange")->Owner()->ActiveSelf());
    tabs->FindTab("Consumable")->_button->Click();
    EXPECT_EQ(menu->CurrentTab(), 3);

    auto design = Game::DataBase::DataBaseManager::BalanceDataBase();
    design->Connection()->Execute("update \"ShopPivot\" set \"IsActive\" = 0 where \"Tab\" = 4");
    design->DeleteCache<ShopPivot>();
    // Nothing calls UpdateTabs() here: switching the object off and on is what makes the tabs look
    // at the items again. The cache must be dropped before that, or they would still see the
    // active rows.
    tabs->Owner()->SetActive(false);
    tabs->Owner()->SetActive(true);
    // The tab stays spawned and can still be found; it is merely inactive.
    EXPECT_FALSE(tabs->FindTab("Exchange")->Owner()->ActiveSelf());
    EXPECT_TRUE(tabs->FindTab("Coins")->Owner()->ActiveSelf());
}
