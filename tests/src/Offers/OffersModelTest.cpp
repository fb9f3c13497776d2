/*
 * Drives the offers model through whole scenes: rows are placed, displays, purchases and ends are
 * recorded, and live offers, stored records and log lines are checked. Configuration rows decide
 * which offers are live, while records from the slot carry counts and times from one scene to the
 * next. The scene must be placed before `model` is used, and placing it again replaces that
 * pointer. Time moves on the fixture's test clock, so window ends and cooldowns can be compared
 * exactly.
 */
#include <gtest/gtest.h>

#include "Game/Offers/Configs/OfferLists.h"
#include "Services/ConcreteServices/ApplicationLogger/GameException.h"
#include "src/Offers/OffersScene.h"
#include "support/SlotStore.h"

namespace OffersTests {
namespace {

// The row of UltimateKeyValue that holds the model's data. Both readers below look it up, and the
// last test plants an unreadable value under it.
constexpr const char* kKey = "Scripts.Offers.MVC.Models.Data.OffersData";

// Runs over the store that connects, the default of OffersScene, and adds two views of the slot so
// that a test can tell a committed write from a pending one.
class OffersModelTest : public OffersScene {
protected:
    // Through a second connection: what is committed.
    std::string Stored() { return Testing::SlotKey(Db()->FilePath(), kKey); }
    // Through the game's own connection: what was written, committed or not.
    std::string Written() {
        auto& s =
            Db()->Connection()->Prepare(std::string("select Value from UltimateKeyValue where Key = '") + kKey + "'");
        // A missing row gives an empty string, so a search in it fails as an ordinary expectation.
        return s.Step() ? std::string(s.Text(0)) : std::string();
    }
    // The scene leaves and a new one is placed over the same slot.
    void Replace(const OfferRows& rows) {
        // The old host has to go first: Place overwrites `host` and `model`, and the new model can
        // know earlier displays only from the slot.
        runtime->DestroyImmediate(host);
        Place(rows);
    }
};

// Three scenes share one slot. Offer 3 is shown twice, sits out the second scene switched off, and
// returns in the third with its count of 2, its history and its open window.
TEST_F(OffersModelTest, EmptySlotGainsARecordPerEnabledRowAndASwitchedOffRowKeepsItsRecord) {
    OfferRows rows;
    rows.offers = {Offer(1, "1", 60, 60), Offer(2, "1", 60, 60), Offer(3, "2", 60, 60)};
    rows.offers[1]->IsOn = false;
    Place(rows);
    ASSERT_EQ(model->Offers().size(), 2u);
    ASSERT_EQ(model->Data()->Offers.size(), 2u) << "a row switched off makes no record";
    model->SetOfferAsShown(3, {2});
    model->SetOfferAsShown(3, {2});

    rows.offers[1]->IsOn = true;
    rows.offers[2]->IsOn = false;
    Replace(rows);
    EXPECT_EQ(model->Offers().size(), 2u);
    EXPECT_EQ(model->Data()->Offers.size(), 3u) << "the switched-off offer keeps its record";

    rows.offers[2]->IsOn = true;
    Replace(rows);
    auto third = Live(3);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->ShownCount, 2);
    EXPECT_EQ(third->ShowHistory->size(), 2u);
    EXPECT_TRUE(third->AvailableUntil);
    EXPECT_EQ(model->GetOfferShowCount(3), 2);
}

// The window is set by the first display: shown at 0 s and again at 30 s, it still ends at 600 s,
// not 630 s. Each display adds to the count and the history. With ShowLimit 2 the limit counts as
// exceeded at the third display, not the second.
TEST_F(OffersModelTest, DisplaysInOneWindowCountTwiceButOpenItOnce) {
    OfferRows rows;
    rows.offers = {Offer(1, "1.2", 600, 60, -1, 2)};
    Place(rows);
    const auto opened = Now();
    model->SetOfferAsShown(1, {1});
    Advance(30);
    model->SetOfferAsShown(1, {2});
    auto offer = Live(1);
    EXPECT_EQ(*offer->AvailableUntil, opened + Engine::TimeSpan::FromSeconds(600));
    EXPECT_EQ(offer->ShownCount, 2);
    EXPECT_EQ(offer->ShowHistory->size(), 2u);
    EXPECT_EQ(offer->ActivatedPlacements, (std::vector<std::int32_t>{1, 2}));
    EXPECT_FALSE(model->UpdateExceedingDailyShowLimit(1)) << "ShowLimit 2 allows two";
    model->SetOfferAsShown(1, {1});
    EXPECT_TRUE(model->UpdateExceedingDailyShowLimit(1));
    EXPECT_NE(Written().find("\"ShownCount\":3"), std::string::npos) << "a display is written at once: " << Written();
}

TEST_F(OffersModelTest, EndsTakeTheGroupCooldownOrTheirOwn) {
    OfferRows rows;
    rows.offers = {Offer(1, "2", 60, 100), Offer(2, "2", 60, 100), Offer(3, "2", 60, 300)};
    // Offers 1 and 2 are members and offer 3 is only the fallback. Members therefore wait the
    // group's 7200 s instead of their own 100 s, while offer 3 keeps its own 300 s and belongs to
    // no group.
    rows.groups = Rows<OffersGroupConfig>{Group(1, "", "1,2", 3, 7200)};
    Place(rows);
    const auto now = Now();
    model->SetOfferAsShown(1, {2});
    model->SetOfferAsIgnored(1);
    model->SetOfferAsPurchased(2);
    model->SetOfferAsIgnored(3);
    EXPECT_EQ(*Live(1)->NextAvailableAt, now + Engine::TimeSpan::FromSeconds(7200));
    EXPECT_FALSE(Live(1)->AvailableUntil);
    EXPECT_TRUE(Live(1)->ActivatedPlacements.empty());
    EXPECT_EQ(*Live(2)->NextAvailableAt, now + Engine::TimeSpan::FromSeconds(7200)) << "also when bought";
    EXPECT_EQ(Live(2)->PurchaseCount, 1);
    EXPECT_EQ(*Live(3)->NextAvailableAt, now + Engine::TimeSpan::FromSeconds(300));
    EXPECT_EQ(model->GetGroupByOffer(3), nullptr);
    EXPECT_EQ(model->GetGroup(*Live(1))->GroupId, 1);
}

TEST_F(OffersModelTest, ABoughtCountIsCommittedBeforeAnySave) {
    OfferRows rows;
    rows.offers = {Offer(101, "1", 3600, 86400, 1, 3)};
    Place(rows);
    model->SetOfferAsPurchased(101);
    const std::string stored = Stored();  // read through a second connection
    EXPECT_NE(stored.find("\"PurchaseCount\":1"), std::string::npos) << stored << "\n" << log.Dump();
}

TEST_F(OffersModelTest, LastAvailableOffersAreOrderedByWindowEndAndKeepAPassedOne) {
    OfferRows rows;
    rows.offers = {Offer(1, "1", 300, 60), Offer(2, "1", 100, 60), Offer(3, "1", 300, 60), Offer(4, "1", 50, 60)};
    Place(rows);
    // Offer 4 is never shown, so it has no window and stays out of the list although its lifetime
    // is the shortest.
    for (int id : {1, 2, 3}) model->SetOfferAsShown(id, {1});
    std::vector<std::int32_t> order;
    for (const auto& o : model->GetLastAvailableOffers()) order.push_back(o->OfferId);
    EXPECT_EQ(order, (std::vector<std::int32_t>{2, 1, 3})) << "equal ends keep model order";
    EXPECT_EQ(model->GetLastAvailableOffer()->OfferId, 2);

    // At 150 s the 100 s window of offer 2 has passed, but reading the list ends nothing. The next
    // frame ends it, which drops it from the list and raises OnOfferEnds with 2.
    Advance(150);
    EXPECT_EQ(model->GetLastAvailableOffers().size(), 3u) << "a passed window stays listed until it is ended";
    Frame();
    EXPECT_EQ(model->GetLastAvailableOffers().size(), 2u);
    EXPECT_EQ(ends, (std::vector<std::int32_t>{2}));
}

TEST_F(OffersModelTest, BadRowsAndGroupsAreReportedAndTheRestLoads) {
    OfferRows rows;
    rows.offers = {Offer(1, "1,x", 60, 60), Offer(2, "2", 60, 60), Offer(3, "2", 60, 60), Offer(4, "2", 60, 60)};
    rows.offers[3]->IsOn = false;
    rows.conditions = {Condition("", ConditionType::Level, ">=", "1"), Condition("L", ConditionType::Level, ">=", "1")};
    rows.placements = {std::make_shared<PlacementsConfig>(PlacementsConfig{1, "Shop", 1, "_Shop"})};
    // Group 1 names the unknown offer 9 and the switched-off fallback 4, so it keeps one member
    // and no fallback. Group 2 has a blank member list. Group 3 is sound. All three still load.
    rows.groups =
        Rows<OffersGroupConfig>{Group(1, "L", "2,9", 4, 10), Group(2, "", " ", 2, 10), Group(3, "", "3", 2, 10)};
    Place(rows);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[OfferModel] Bad list in Offers row 1"), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[OfferModel] Fallback offer 4 not loaded"), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Offers Not Found For offers Group"), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "OffersId is Empty"), 1);
    ASSERT_EQ(model->Conditions()->size(), 1u) << "a condition row without an id is skipped";
    ASSERT_EQ(model->Groups()->size(), 3u);
    EXPECT_EQ((*model->Groups())[0]->Offers.size(), 1u);
    EXPECT_EQ((*model->Groups())[0]->FallbackOffer, nullptr);
    EXPECT_EQ((*model->Groups())[2]->FallbackOffer->OfferId, 2);

    EXPECT_EQ(model->GetPlacementConfig(OfferPlacementId::ShopPlacement).PrefabPostfix, "_Shop");
    // A placement without a row answers with an empty one, whereas an unknown offer id throws.
    EXPECT_EQ(model->GetPlacementConfig(OfferPlacementId::HUDPlacement).Positions, 0) << "an empty row";
    EXPECT_EQ(model->GetOffersConfig(2).OfferId, 2);
    EXPECT_THROW(model->GetOffersConfig(77), Services::ConcreteServices::GameException);
}

TEST_F(OffersModelTest, WithoutGroupRowsGroupsStayAbsent) {
    OfferRows rows;
    rows.offers = {Offer(1, "1", 60, 60)};
    // Unlike the default empty list, which is delivered, a reset leaves the group rows
    // undelivered, and Groups() is then absent rather than empty.
    rows.groups.reset();
    Place(rows);
    EXPECT_FALSE(model->Groups());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "[OfferModel] No offer group rows"), 1);
    EXPECT_THROW(model->GetGroup(*Live(1)), Services::ConcreteServices::GameException);
    EXPECT_EQ(model->GetGroupByOffer(1), nullptr);
}

TEST_F(OffersModelTest, AStoredRecordThatDoesNotReadIsSetAside) {
    // Written before Place, because the model must meet the bad date when it loads. It logs one
    // error and starts offer 1 on a fresh record without a window.
    Db()->WriteSingle<Packages::SQLiteDatabase::DatabasePrefs::UltimateKeyValue>(
        std::make_shared<Packages::SQLiteDatabase::DatabasePrefs::UltimateKeyValue>(
            kKey, R"({"Offers":[{"OfferId":1,"AvailableUntil":"not a date"}]})"),
        true);
    OfferRows rows;
    rows.offers = {Offer(1, "1", 60, 60)};
    Place(rows);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "does not read"), 1) << log.Dump();
    ASSERT_EQ(model->Data()->Offers.size(), 1u);
    EXPECT_FALSE(Live(1)->AvailableUntil);
}

}  // namespace
}  // namespace OffersTests
