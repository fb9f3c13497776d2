/*
 * Checks how offers are built from table rows, saved records and packaged tables. A row goes into
 * OfferEntity, which splits its text lists, picks the conditions it names from those supplied, and
 * resumes from a saved record if one is passed. OfferSaveData goes the other way, from an offer to
 * a record, and the records are also read from JSON and written back. The last test loads the
 * packaged tables through the balance provider.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Architecture/Providers/Balance/JsonBalanceProvider.h"
#include "Architecture/Providers/State/JsonRecordText.h"
#include "CommonCode/Packages/SQLiteDatabase/JsonConverterEngineExtension.h"
#include "Game/Offers/Collections/OffersViewCollection.h"
#include "Game/Offers/Configs/ConditionsConfig.h"
#include "Game/Offers/Configs/OfferLists.h"
#include "Game/Offers/Configs/OffersGroupConfig.h"
#include "Game/Offers/Configs/PlacementsConfig.h"
#include "Game/Offers/Entities/OfferEntity.h"
#include "Game/Offers/MVC/Models/Data/OffersData.h"
#include "support/EngineFixture.h"

using namespace Scripts::Offers;
using Scripts::Offers::MVC::Models::Data::OfferSaveData;
using Scripts::Offers::MVC::Models::Data::OffersData;

namespace {

class OfferConfigsTest : public Testing::EngineFixture {};

// The order A, B, C matters, because an offer keeps its conditions in this order and a test below
// checks it.
std::vector<std::shared_ptr<ConditionEntity>> SomeConditions() {
    return {std::make_shared<ConditionEntity>(ConditionsConfig{"A", "1", ">=", ConditionType::Level, true}),
            std::make_shared<ConditionEntity>(ConditionsConfig{"B", "1", ">=", ConditionType::Food, true}),
            std::make_shared<ConditionEntity>(ConditionsConfig{"C", "1", ">=", ConditionType::Water, true})};
}

// Smallest row the tests share. Its text lists stay at their defaults until a test fills one, and
// Lifetime is in seconds.
OffersConfig Row(std::int32_t id) {
    OffersConfig row;
    row.IsOn = true;
    row.OfferId = id;
    row.Lifetime = 60;
    row.Cooldown = 120;
    return row;
}

TEST_F(OfferConfigsTest, ListFieldsSplitAtCommaAndDot) {
    struct Case {
        const char* placements;
        std::vector<OfferPlacementId> expected;
    };
    // Comma and dot separate equally, spaces around a number are ignored, and an empty field gives
    // an empty list, not an error.
    const std::vector<Case> cases = {
        {"1.3", {OfferPlacementId::ShopPlacement, OfferPlacementId::BuilderPlacement}},
        {"1,3", {OfferPlacementId::ShopPlacement, OfferPlacementId::BuilderPlacement}},
        {" 1 , 7 ", {OfferPlacementId::ShopPlacement, OfferPlacementId::HUDPlacement}},
        {"", {}},
    };
    for (const auto& c : cases) {
        OffersConfig row = Row(1);
        row.PlacementId = c.placements;
        // The null record and empty condition list leave the placements text as the one input that
        // varies.
        EXPECT_EQ(OfferEntity(row, nullptr, {}).PlacementIds, c.expected) << "\"" << c.placements << "\"";
    }

    OffersConfig row = Row(2);
    // Mixes both separators and names C before A, so the checks below can tell the supplied order
    // from the written one.
    row.Conditions = "C.A,Missing";
    row.ForcedCondition = "B";
    row.ExcludedOffers = "5. 6";
    OfferEntity offer(row, nullptr, SomeConditions());
    ASSERT_EQ(offer.Conditions.size(), 2u) << "an undefined id is dropped";
    EXPECT_EQ(offer.Conditions[0]->Id(), "A") << "in the model's condition order";
    EXPECT_EQ(offer.Conditions[1]->Id(), "C");
    ASSERT_EQ(offer.ForcedCondition.size(), 1u);
    EXPECT_EQ(offer.ExcludedOffers, (std::vector<std::int32_t>{5, 6}));
    EXPECT_EQ(offer.Lifetime, Engine::TimeSpan::FromSeconds(60));

    EXPECT_EQ(OfferLists::ToNumbers("103,104", ","), (std::vector<std::int32_t>{103, 104}));
    // With the dot no longer a separator, "103.104" is a single piece that is no whole number.
    // ToNumbers answers with an empty result and does not throw.
    EXPECT_FALSE(OfferLists::ToNumbers("103.104", ",")) << "OffersId splits at commas only";
}

TEST_F(OfferConfigsTest, APieceThatIsNoWholeNumberRefusesTheRow) {
    OffersConfig row = Row(9);
    // The first piece is valid, which shows that one bad piece rejects the whole row and not just
    // itself.
    row.PlacementId = "1,x";
    try {
        OfferEntity offer(row, nullptr, {});
        // Reached only if the constructor returns normally. The catch below also checks that the
        // message names the row by its offer id, 9.
        FAIL() << "built";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "[OfferModel] Bad list in Offers row 9");
    }
}

TEST_F(OfferConfigsTest, SavedRecordResumesCountersDatesAndSharesItsHistory) {
    OfferSaveData saved;
    saved.OfferId = 4;
    saved.ShownCount = 4;
    saved.PurchaseCount = 1;
    saved.NextAvailableAt = Engine::DateTime(2026, 3, 14, 9, 0, 0, 0, Engine::DateTimeKind::Local);
    saved.ShowHistory->push_back(Engine::DateTime(2026, 3, 13, 9, 0, 0, 0, Engine::DateTimeKind::Local));
    OfferEntity offer(Row(4), &saved, {});
    EXPECT_EQ(offer.ShownCount, 4);
    EXPECT_EQ(offer.PurchaseCount, 1);
    EXPECT_EQ(offer.NextAvailableAt, saved.NextAvailableAt);
    // Compares pointers, not contents: offer and record hold the same vector, so a show added
    // through one is seen through the other.
    EXPECT_EQ(offer.ShowHistory.get(), saved.ShowHistory.get());
    EXPECT_FALSE(offer.IsExcluded);

    // Building a record from an offer is no full copy. The purchase count of 1 carries over, but
    // the offer's 4 shows become 0 and the history starts as a new, empty list.
    OfferSaveData first(offer);
    EXPECT_EQ(first.PurchaseCount, 1);
    EXPECT_EQ(first.ShownCount, 0) << "a new record counts no shows";
    EXPECT_TRUE(first.ShowHistory->empty());
}

TEST_F(OfferConfigsTest, PostfixLength) {
    // Counts the characters after the last underscore, so "A_b_Shop" gives 4 for "Shop". Without
    // an underscore the whole length counts, 5 for "Plain".
    EXPECT_EQ(OffersViewCollection::GetLengthPostfix("Offer_Main"), 4);
    EXPECT_EQ(OffersViewCollection::GetLengthPostfix("A_b_Shop"), 4);
    EXPECT_EQ(OffersViewCollection::GetLengthPostfix("Plain"), 5);
    EXPECT_EQ(OffersViewCollection::GetLengthPostfix(""), 0);
}

TEST_F(OfferConfigsTest, SavedRecordJsonReadsBackByteForByte) {
    // Local times are written with the clock's offset, so it must be one hour for the text to come
    // back with +01:00.
    clock->SetLocalOffset(Engine::TimeSpan::TicksPerHour);
    // The final check compares the written text with this one exactly, so property order, the
    // seven fraction digits and the nulls for absent dates are all part of the format being
    // tested.
    const std::string json =
        R"({"Offers":[{"OfferId":101,"AvailableUntil":"2026-03-14T10:00:00.1234567+01:00","NextAvailableAt":null,)"
        R"("PurchaseCount":1,"ShownCount":3,"ShowHistory":["2026-03-14T09:00:00.0000000+01:00",)"
        R"("2026-03-14T09:10:00.5000000+01:00","2026-03-14T09:20:00.0000000+01:00"],"IsExcluded":false},)"
        R"({"OfferId":102,"AvailableUntil":null,"NextAvailableAt":null,"PurchaseCount":0,"ShownCount":0,)"
        R"("ShowHistory":[],"IsExcluded":false}]})";
    const auto& type = Architecture::State::Providers::DataType::Of<OffersData>();
    const auto settings = JsonConverterEngineExtension::CreateSettings();
    auto record = std::static_pointer_cast<OffersData>(
        Architecture::State::Providers::RecordFromJson(json, type, settings.get()));
    ASSERT_EQ(record->Offers.size(), 2u);
    EXPECT_EQ(record->Offers[0]->ShowHistory->size(), 3u);
    // A tick is 100 nanoseconds, so the fraction .1234567 is 1234567 ticks on top of 10:00 local
    // time. Nothing is rounded away.
    EXPECT_EQ(*record->Offers[0]->AvailableUntil,
              Engine::DateTime(2026, 3, 14, 10, 0, 0, 0, Engine::DateTimeKind::Local) + Engine::TimeSpan(1234567));
    EXPECT_FALSE(record->Offers[1]->AvailableUntil);
    EXPECT_EQ(Architecture::State::Providers::RecordToJson(type, record.get(), settings.get()), json);

    // A date that cannot be read fails the whole record; it is not turned into an absent date.
    EXPECT_THROW(Architecture::State::Providers::RecordFromJson(
                     R"({"Offers":[{"OfferId":1,"AvailableUntil":"yesterday"}]})", type, settings.get()),
                 std::runtime_error);
}

}  // namespace

namespace {

TEST_F(OfferConfigsTest, PackagedTablesReadThroughTheJsonBalanceProvider) {
    Architecture::Providers::Balance::JsonBalanceProvider provider;
    // The counts and ids in this test mirror the packaged tables, so a change to that data has to
    // be matched here.
    EXPECT_EQ(provider.GetBalance(typeid(OffersConfig)).size(), 5u);
    auto conditions = provider.GetBalance(typeid(ConditionsConfig));
    ASSERT_EQ(conditions.size(), 4u);
    // This cast is not checked at run time, so its type must be the one that was asked for in
    // GetBalance.
    EXPECT_EQ(std::static_pointer_cast<ConditionsConfig>(conditions[0])->Type, ConditionType::DaySinceRegistration);
    EXPECT_EQ(provider.GetBalance(typeid(PlacementsConfig)).size(), 3u);
    auto groups = provider.GetBalance(typeid(OffersGroupConfig));
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(std::static_pointer_cast<OffersGroupConfig>(groups[0])->FallbackOfferId, 105);
}

}  // namespace
