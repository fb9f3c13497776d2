/*
 * Drives the offers controller with events, reported displays and clock steps, then checks which
 * offers it activated, ended or counted as bought. An activated offer has no window until
 * OfferDisplayed reports it shown; from then on the clock runs it out and a frame notices the end.
 * Rows are placed first, since events and UpdateAllOffers work on them. The lists of activations
 * and ends keep growing, so a second round either clears them or expects the earlier ids too. The
 * fixtures differ only in the store connection, which ungrouped offers wait for and groups do not.
 */
#include <gtest/gtest.h>

#include "Game/Offers/Conditions/ConditionEvents.h"
#include "Game/Offers/MVC/Controllers/OffersAmountEvent.h"
#include "Game/Offers/MVC/Controllers/OffersControllerExtensions.h"
#include "src/Billing/BillingTestSupport.h"
#include "src/Offers/OffersScene.h"

namespace OffersTests {
namespace {

using Scripts::Offers::MVC::Controllers::OffersAmountEvent;
namespace Extensions = Scripts::Offers::MVC::Controllers::OffersControllerExtensions;

// What a placement does: shows every activated offer it holds once.
struct FakePlacement {
    OffersController* controller;
    OfferPlacementId id;
    // The handler captures this, so the struct must outlive every later activation and must not be
    // moved.
    void Attach() {
        controller->PlacementStatusChanged(id, true);
        controller->OnOfferActivation.Add([this](const OfferPtr& offer) {
            // Offers meant for other placements are ignored; showing them here would open windows
            // they should not have.
            if (std::find(offer->PlacementIds.begin(), offer->PlacementIds.end(), id) == offer->PlacementIds.end())
                return;
            if (!offer->ActivatedPlacements.empty()) return;  // already shown
            controller->OfferDisplayed(offer->OfferId, id);
        });
        controller->UpdateAllOffers();
    }
};

// Keeps the value of each amount event in order, so a test can check both how many came and what
// they said.
struct Amounts {
    std::vector<int> seen;
    void On(OffersAmountEvent& e) { seen.push_back(e.Amount); }
};

class OffersControllerTest : public OffersScene {
protected:
    explicit OffersControllerTest(bool connected = true) : OffersScene(connected) {}
};

class DisconnectedOffersTest : public OffersControllerTest {
protected:
    // The same fixture with a store that never connects; its test runs 20 frames before confirming
    // that.
    DisconnectedOffersTest() : OffersControllerTest(false) {}
};

TEST_F(OffersControllerTest, AnUngroupedOfferWithoutConditionsActivatesAndAOneTimeOfferEndsNextFrame) {
    Connected();
    OfferRows rows;
    rows.offers = {Offer(1, "1", 0, 600)};
    Place(rows);
    controller->UpdateAllOffers();
    EXPECT_EQ(activations, (std::vector<std::int32_t>{1}));

    const auto shownAt = Now();
    controller->OfferDisplayed(1, OfferPlacementId::ShopPlacement);
    // A window of 0 seconds ends at the very moment of display. Both comparisons are strict, so at
    // that instant the offer is neither showing nor expired.
    EXPECT_EQ(*Live(1)->AvailableUntil, shownAt);
    EXPECT_FALSE(controller->IsShowing(*Live(1))) << "an end equal to now is not showing";
    EXPECT_FALSE(controller->IsExpired(*Live(1))) << "... nor expired";
    Frame();
    EXPECT_TRUE(ends.empty());
    // Frames alone do not move the clock here; one millisecond past the end is enough for the next
    // frame to end the offer.
    Advance(0.001);
    Frame();
    EXPECT_EQ(ends, (std::vector<std::int32_t>{1}));
    // The cooldown counts from the frame that ended the offer, not from its display.
    EXPECT_EQ(*Live(1)->NextAvailableAt, Now() + Engine::TimeSpan::FromSeconds(600));
    activations.clear();
    controller->UpdateAllOffers();
    EXPECT_TRUE(activations.empty()) << "cooling down";
}

TEST_F(OffersControllerTest, ConditionEventsActivateAndForcedConditionsEnd) {
    Connected();
    OfferRows rows;
    rows.conditions = {Condition("Lvl", ConditionType::Level, ">=", "2"),
                       Condition("Full", ConditionType::InventoryFull, ">=", "1")};
    rows.offers = {Offer(102, "1", 1800, 3600, -1, -1, "Lvl")};
    rows.offers[0]->ForcedCondition = "Full";
    Place(rows);
    Push(LevelEvent(1));
    EXPECT_TRUE(activations.empty());
    Push(LevelEvent(2));
    EXPECT_EQ(activations, (std::vector<std::int32_t>{102}));
    controller->OfferDisplayed(102, OfferPlacementId::ShopPlacement);
    // A full inventory meets ">= 1", and a met forced condition ends a showing offer at once and
    // clears its window, without waiting for a frame.
    Push(IsInventoryFullEvent(true));
    EXPECT_EQ(ends, (std::vector<std::int32_t>{102}));
    EXPECT_FALSE(Live(102)->AvailableUntil);
}

TEST_F(DisconnectedOffersTest, WithoutTheStoreValuesUpdateGroupsWorkAndExpiryRuns) {
    Frames(20);
    ASSERT_FALSE(StoreConnected());
    OfferRows rows;
    rows.conditions = {Condition("Low", ConditionType::Food, "<", "30"),
                       Condition("Lvl", ConditionType::Level, ">=", "2")};
    rows.offers = {Offer(1, "1", 60, 60, -1, -1, "Lvl"), Offer(2, "2", 60, 60), Offer(3, "2", 60, 60),
                   Offer(4, "2", 60, 60)};
    rows.groups = Rows<OffersGroupConfig>{Group(1, "Low", "2,3", 4, 100)};
    Place(rows);
    Push(LevelEvent(5));
    EXPECT_TRUE(activations.empty()) << "ungrouped offers wait for the store";
    // The new level is stored although nothing was activated, so a later evaluation starts from
    // current values.
    EXPECT_EQ((*model->Conditions())[1]->ActualValue(), ConditionValue(5));
    // Food 20 meets "< 30", but only the group names that condition. The stored value takes effect
    // at the next event whose condition an offer uses, here the level.
    Push(FoodEvent(20.0f));
    EXPECT_TRUE(activations.empty()) << "no offer uses the group's trigger: nothing is evaluated";
    Push(LevelEvent(6));
    EXPECT_EQ(activations, (std::vector<std::int32_t>{2})) << "groups put forward regardless";
    EXPECT_EQ(ends, (std::vector<std::int32_t>{3}));

    // Marks the offer as shown directly in the model. Its window is 60 seconds, so 61 are enough
    // to end it.
    model->SetOfferAsShown(1, {1});
    Advance(61);
    Frame();
    EXPECT_EQ(ends, (std::vector<std::int32_t>{3, 1})) << "expiry runs every frame";
}

TEST_F(OffersControllerTest, ABoughtOfferLeavesAtOnceEndsItsExclusionsAndWithLimitOneNeverReturns) {
    Connected();
    OfferRows rows;
    rows.offers = {Offer(101, "1", 3600, 0, 1), Offer(102, "1", 3600, 0)};
    rows.offers[0]->ExcludedOffers = "102";
    Place(rows);
    FakePlacement shop{controller, OfferPlacementId::ShopPlacement};
    shop.Attach();
    ASSERT_TRUE(Live(101)->AvailableUntil);
    Push(OfferEvents::OfferPurchaseSuccessfulEvent(101, 501));
    EXPECT_EQ(purchased, (std::vector<std::int32_t>{101}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Purchase Offer 101"), 1);
    // The window closes within the event itself. Only the excluded 102 is reported as ended; the
    // bought 101 is not.
    EXPECT_FALSE(Live(101)->AvailableUntil);
    EXPECT_EQ(ends, (std::vector<std::int32_t>{102}));
    Advance(10);
    activations.clear();
    controller->UpdateAllOffers();
    // 102 has no cooldown and returns, while 101 has one purchase against a limit of one.
    EXPECT_EQ(activations, (std::vector<std::int32_t>{102})) << "101 is spent";

    // An unknown offer id is logged as an error and leaves the list of purchases as it was.
    Push(OfferEvents::OfferPurchaseSuccessfulEvent(999, 1));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[OffersController] No offer 999"), 1);
    EXPECT_EQ(purchased.size(), 1u);
}

TEST_F(OffersControllerTest, AGroupPutsForwardItsLeastShownMemberThenTheFallback) {
    Connected();
    OfferRows rows;
    rows.conditions = {Condition("Low", ConditionType::Food, "<", "30")};
    rows.offers = {Offer(1, "2", 60, 0, -1, -1, "Low"), Offer(2, "2", 60, 0, -1, -1, "Low"),
                   Offer(3, "2", 60, 0, -1, -1, "Low"), Offer(5, "2", 60, 0)};
    rows.groups = Rows<OffersGroupConfig>{Group(1, "Low", "1,2,3", 5, 0)};
    Place(rows);
    // Offer 1 is shown twice, at placement 2; offers 2 and 3 have not been shown. Ignoring 1
    // afterwards closes its window.
    for (int i = 0; i < 2; ++i) model->SetOfferAsShown(1, {2});
    model->SetOfferAsIgnored(1);
    Advance(1);
    Push(FoodEvent(10.0f));
    // With counts 2, 0 and 0 the tie goes to offer 2, listed before 3. The members not chosen are
    // reported as ended.
    EXPECT_EQ(activations, (std::vector<std::int32_t>{2}));
    EXPECT_EQ(ends, (std::vector<std::int32_t>{1, 3}));

    // Brings the counts to 2, 1 and 1, so no member is left unshown and the group turns to its
    // fallback, offer 5.
    for (int id : {2, 3}) {
        model->SetOfferAsShown(id, {2});
        model->SetOfferAsIgnored(id);
    }
    Advance(1);
    activations.clear();
    ends.clear();
    Push(FoodEvent(9.0f));
    EXPECT_TRUE(activations.empty()) << "a fallback outside the group is never announced";
    EXPECT_EQ(ends, (std::vector<std::int32_t>{1, 2, 3}));
    // The fallback is not announced, but it can still be found by asking whether it is ready.
    EXPECT_TRUE(controller->IsReadyToShow(*Live(5)));
}

TEST_F(OffersControllerTest, NoGroupRowsNoFailure) {
    Connected();
    OfferRows rows;
    rows.conditions = {Condition("Lvl", ConditionType::Level, ">=", "1")};
    rows.offers = {Offer(1, "1", 60, 0, -1, -1, "Lvl")};
    // The group rows are a null pointer here, not an empty list; condition events must still reach
    // the ungrouped offers. Failures would show up as logged exceptions.
    rows.groups.reset();
    Place(rows);
    Push(LevelEvent(3));
    EXPECT_EQ(activations, (std::vector<std::int32_t>{1}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 0) << log.Dump();
}

TEST_F(OffersControllerTest, TimeLeftAndTheActiveCount) {
    Connected();
    auto amounts = std::make_shared<Amounts>();
    root->EventManager()->SubscribeTo(amounts, &Amounts::On);
    OfferRows rows;
    rows.offers = {Offer(1, "1", 100, 0), Offer(2, "7", 100, 0)};
    Place(rows);
    // An offer without a window reports zero time, not an error.
    EXPECT_EQ(Extensions::GetTime(*controller, 1), Engine::TimeSpan::Zero());
    controller->UpdateAllOffers();
    // Each activation sends the running count, so two offers give 1 and then 2, whatever placement
    // they list.
    EXPECT_EQ(amounts->seen, (std::vector<int>{1, 2}));
    controller->OfferDisplayed(1, OfferPlacementId::ShopPlacement);
    Advance(40);
    EXPECT_EQ(Extensions::GetTime(*controller, 1), Engine::TimeSpan::FromSeconds(60));
    Push(OfferEvents::OfferPurchaseSuccessfulEvent(2, 502));
    EXPECT_EQ(amounts->seen.size(), 2u) << "a purchase is no end";
    Advance(100);
    // 140 of 100 seconds have passed, which gives -40: until a frame ends the offer, callers must
    // expect negative time.
    EXPECT_LT(Extensions::GetTime(*controller, 1), Engine::TimeSpan::Zero());
    Frame();
    EXPECT_EQ(amounts->seen, (std::vector<int>{1, 2, 1}));
}

TEST_F(OffersControllerTest, DisplaysPushOneImpressionPerWindowAndPlacementsAreTracked) {
    Connected();
    struct Impressions {
        int count = 0;
        void On(OfferEvents::OfferImpression&) { ++count; }
    };
    auto impressions = std::make_shared<Impressions>();
    root->EventManager()->SubscribeTo(impressions, &Impressions::On);
    OfferRows rows;
    rows.offers = {Offer(1, "1.7", 100, 0)};
    Place(rows);
    controller->OfferDisplayed(1, OfferPlacementId::ShopPlacement);
    // The second display falls into the window opened by the first, so it marks another placement
    // as active without a second impression.
    controller->OfferDisplayed(1, OfferPlacementId::HUDPlacement);
    EXPECT_EQ(impressions->count, 1);
    EXPECT_TRUE(controller->IsActivePlacement(OfferPlacementId::HUDPlacement));
    controller->PlacementStatusChanged(OfferPlacementId::HUDPlacement, true);
    // This set follows PlacementStatusChanged: opening adds the placement and closing removes it
    // again.
    EXPECT_EQ(controller->OfferPlacementIds().count(OfferPlacementId::HUDPlacement), 1u);
    controller->PlacementStatusChanged(OfferPlacementId::HUDPlacement, false);
    EXPECT_TRUE(controller->OfferPlacementIds().empty());
}

}  // namespace
}  // namespace OffersTests
