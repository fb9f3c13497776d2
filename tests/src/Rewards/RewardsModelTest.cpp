// The rewards model over its rows, the live record's price event, price rounding and number lists.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Architecture/Common/Exceptions.h"
#include "Game/Import/Rewards/DiscountExtensions.h"
#include "Game/Import/Rewards/PriceStaticConfig.h"
#include "Game/Import/Rewards/StringParseExtensions.h"
#include "RewardsFixture.h"
#include "support/EngineFixture.h"

using namespace RewardsTests;

namespace {

class RewardsModelTest : public Testing::EngineFixture {};

// Reduces the items to their names in the order returned, so a mismatch in content or order shows
// up in one vector comparison.
std::vector<std::string> Names(const std::vector<RewardItem>& items) {
    std::vector<std::string> out;
    for (const auto& i : items) out.push_back(i.ItemName);
    return out;
}

TEST_F(RewardsModelTest, RowsBecomeRecordsOnTheFirstFrame) {
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<RewardConfig>> configs;
        std::vector<std::shared_ptr<RewardItem>> items;
        int id;
        // Item names that GetItems must return for id, in row order.
        std::vector<std::string> expected;
        // Counts distinct reward ids, not config rows: two rows with id 7 make one record.
        size_t records;
    };
    // In the two-item case the item rows carry the ids 5, 6, 5, so asking for 5 skips "Axe" and
    // gives "Rope" then "Stone". In the last case id 9 has no rows, and the answer is an empty
    // list rather than an error.
    const Case cases[] = {
        {"no rows", {}, {}, 5, {}, 0},
        {"two items of 5, one of 6",
         {Config(5, CurrencyType::Real, 0, "a"), Config(6, CurrencyType::Real, 0, "b")},
         {Item(5, "Rope", 2, Rare::Grey), Item(6, "Axe", 1, Rare::Blue), Item(5, "Stone", 3, Rare::Red)},
         5,
         {"Rope", "Stone"},
         2},
        {"a later duplicate replaces the record",
         {Config(7, CurrencyType::Real, 0, "first"), Config(7, CurrencyType::Free, 0, "second")},
         {Item(7, "Berry", 1, Rare::Grey)},
         7,
         {"Berry"},
         1},
        {"an id without a row", {Config(5, CurrencyType::Real, 0, "a")}, {Item(5, "Rope", 2, Rare::Grey)}, 9, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* model = MakeModel(c.configs, c.items);
        // Without this frame the checks below would run before any record exists.
        Frame();
        EXPECT_EQ(Names(model->GetItems(c.id)), c.expected);
        EXPECT_EQ(model->RewardEntities().size(), c.records);
        int asked = 0;
        // The callback counts its calls and answers with an empty optional, so no price is
        // supplied. For the duplicate case it is called twice although one record is left in the
        // map.
        model->UpdatePrices([&](const std::string&) {
            ++asked;
            return std::optional<Engine::Decimal>();
        });
        EXPECT_EQ(asked, static_cast<int>(c.configs.size())) << "every row's builder is asked, replaced or not";
        // Removes the model at once, so the next case does not run beside a live model from this
        // one.
        runtime->DestroyImmediate(model->Owner());
    }
    // The same duplicate rows seen from two sides: the record map keeps the later row, while
    // GetPivot refuses to choose between two rows with one id and throws.
    auto* model =
        MakeModel({Config(7, CurrencyType::Real, 0, "first"), Config(7, CurrencyType::Free, 0, "second")}, {});
    Frame();
    EXPECT_EQ(model->RewardEntities().at(7)->PurchaseId(), "second");
    EXPECT_THROW(model->GetPivot(7), Architecture::InvalidOperationException);
    // No row has id 3. GetPivot then hands back a default config instead of throwing, so a caller
    // has to recognise "not found" by the zero id and the empty purchase id.
    const RewardConfig none = model->GetPivot(3);
    EXPECT_EQ(none.RewardId, 0);
    EXPECT_EQ(none.Currency, CurrencyType::Real);
    EXPECT_EQ(none.RewardType, RewardType::PACK);
    EXPECT_EQ(none.Discount, 0.0f);
    EXPECT_TRUE(none.PurchaseId.empty());
}

// Of the three rows just "bundle1" is asked for: the "%dynamic%" placeholder and the empty
// purchase id of the free reward are passed over.
TEST_F(RewardsModelTest, PricesAreAskedOnlyForStoreProductsAndRaiseOnlyOnChange) {
    auto* model = MakeModel({Config(1, CurrencyType::Real, 0, "bundle1"), Config(2, CurrencyType::Real, 0, "%dynamic%"),
                             Config(3, CurrencyType::Free, 0, "")},
                            {});
    Frame();
    RewardEntity& record = *model->RewardEntities().at(1);
    std::vector<std::string> seen;
    record.AddOnChangePrice([&](Engine::Decimal price) { seen.push_back(price.ToString()); });
    EXPECT_EQ(seen, (std::vector<std::string>{"0"})) << "a new handler hears the current price at once";

    std::vector<std::string> asked;
    // The second argument is the number of decimals: 499 at scale 2 is 4.99, and 4990 at scale 3
    // is 4.990, which compares equal to it.
    Engine::Decimal answer(499, 2);
    // The lambda holds answer by reference, so assigning a new value between passes changes what
    // the next pass is told.
    auto pass = [&] {
        model->UpdatePrices([&](const std::string& id) {
            asked.push_back(id);
            return std::optional<Engine::Decimal>(answer);
        });
    };
    pass();
    answer = Engine::Decimal(4990, 3);  // the same value at another scale
    pass();
    answer = Engine::Decimal(199, 2);
    pass();
    // Three passes ask three times, since an unchanged price does not stop the asking. The handler
    // hears 0 on subscribing, 4.99 after the first pass, nothing after the second and 1.99 after
    // the third.
    EXPECT_EQ(asked, (std::vector<std::string>{"bundle1", "bundle1", "bundle1"}));
    EXPECT_EQ(seen, (std::vector<std::string>{"0", "4.99", "1.99"}));
    // Records that were never asked about keep the default price of zero.
    EXPECT_EQ(model->RewardEntities().at(2)->Price(), Engine::Decimal());
    EXPECT_EQ(model->RewardEntities().at(3)->Price(), Engine::Decimal());

    // A failing price function ends the pass; with a failure handler the pass goes on.
    auto* two =
        MakeModel({Config(1, CurrencyType::Real, 0, "missing"), Config(2, CurrencyType::Real, 0, "bundle2")}, {});
    Frame();
    auto getPrice = [](const std::string& id) -> std::optional<Engine::Decimal> {
        if (id == "missing") throw std::out_of_range("Product with id \"missing\" not found");
        return Engine::Decimal(199, 2);
    };
    // The exception from record 1 leaves UpdatePrices before record 2 gets its price, so that one
    // is still zero.
    EXPECT_THROW(two->UpdatePrices(getPrice), std::out_of_range);
    EXPECT_EQ(two->RewardEntities().at(2)->Price(), Engine::Decimal());
    std::vector<int> failed;
    // With the second argument the same exception goes to the handler along with its record, and
    // record 2 receives 1.99 in the same pass.
    two->UpdatePrices(getPrice, [&](const RewardEntity& e, const std::exception&) { failed.push_back(e.RewardId()); });
    EXPECT_EQ(failed, (std::vector<int>{1}));
    EXPECT_EQ(two->RewardEntities().at(2)->Price(), Engine::Decimal(199, 2));
}

TEST_F(RewardsModelTest, RaritySpritesAndColoursFallBackToTheVoidSprite) {
    auto assets = std::make_shared<RewardAssetsCollection>("RewardAssets");
    auto sprite = [](const char* name) {
        return std::make_shared<Engine::Sprite>(name, nullptr, Engine::TextureRect{});
    };
    assets->_voidSprite = sprite("Void");
    // The sprites are matched to a rarity by name. "Green" is left out to reach the fallback, and
    // "Red" appears twice to make the match ambiguous.
    assets->_rareSprite = {sprite("Grey"), sprite("Blue"), sprite("Red"), sprite("Red")};
    // Two rows for "Blue" with different colours show which of them is taken.
    assets->_rareColor = {{"Blue", Engine::Color(0, 0, 1, 1), nullptr, Engine::Color(0, 0, 0.5f, 1)},
                          {"Blue", Engine::Color(1, 1, 1, 1), nullptr, Engine::Color(1, 1, 1, 1)}};
    auto* model = MakeModel({}, {});
    model->_rewardAssetsCollection = assets;
    Frame();
    RewardItem item = *Item(1, "Rope", 1, Rare::Blue);
    EXPECT_EQ(model->GetRareSprite(item)->Name(), "Blue");
    EXPECT_EQ(model->GetRareColor(item)->RColor, Engine::Color(0, 0, 1, 1)) << "the first row of the rarity";
    item.Rare = Rare::Green;
    // The two overloads differ when nothing matches: given an item the void sprite comes back,
    // given a bare rarity the result is null and the caller must check it.
    EXPECT_EQ(model->GetRareSprite(item)->Name(), "Void");
    EXPECT_EQ(model->GetRareSprite(Rare::Green), nullptr);
    EXPECT_FALSE(model->GetRareColor(item).has_value());
    item.Rare = Rare::Red;
    // Duplicate sprites throw, unlike duplicate colour rows, where the first one is used.
    EXPECT_THROW(model->GetRareSprite(item), Architecture::InvalidOperationException);
}

// Surplus digits are cut off, not rounded up: 4.999 gives 4.99 and 0.019 gives 0.01. Above three
// whole digits the rest become zeros, so 12345 gives 12300 and 1234.5 gives 1230.
TEST(SmartRound, KeepsThreeSignificantDigitsAndAtMostTwoDecimals) {
    const std::pair<const char*, const char*> cases[] = {
        {"12345", "12300"}, {"123.45", "123"}, {"4.999", "4.99"}, {"0.567", "0.56"}, {"999", "999"}, {"1000", "1000"},
        {"1234.5", "1230"}, {"0.019", "0.01"}, {"0", "0"},        {"-3.5", "-3.5"},  {"10", "10"},   {"7.00", "7"},
    };
    for (const auto& [in, out] : cases) {
        SCOPED_TRACE(in);
        const Engine::Decimal rounded = DiscountExtensions::SmartRound(*Engine::Decimal::Parse(in));
        // Decimals compare by value, so a result that still carries the scale of "7.00" would
        // equal "7".
        EXPECT_EQ(rounded, *Engine::Decimal::Parse(out)) << rounded.ToString();
    }
}

TEST(StringParseExtensions, ParsesPiecesLazilyAndSkipsWhatDoesNotParse) {
    using Scripts::Shop::StringParseExtensions;
    struct Case {
        const char* text;
        std::vector<std::int32_t> ints;
    };
    // Blanks around a piece and a leading plus are accepted. Empty pieces, letters, hex, decimal
    // points and commas drop that piece while the rest go on. 2147483648 is one above the 32-bit
    // maximum and is dropped too, not clamped.
    const Case cases[] = {
        {"12; 7;;x;-3", {12, 7, -3}},
        {"1;2147483648;3", {1, 3}},
        {"", {}},
        {"  \t ", {}},
        {"+4 ;1,5;0x10;2.0", {4}},
        {";", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto sequence = StringParseExtensions::ParseToInts(c.text, ';');
        EXPECT_EQ(sequence.ToVector(), c.ints);
        EXPECT_EQ(sequence.ToVector(), c.ints) << "a second enumeration starts over";
    }
    // The value that overflowed 32 bits fits here, and so does the 64-bit minimum. The last piece
    // is one above the 64-bit maximum and is left out.
    EXPECT_EQ(
        StringParseExtensions::ParseToLongs("1;2147483648;-9223372036854775808;9223372036854775808", ';').ToVector(),
        (std::vector<std::int64_t>{1, 2147483648LL, INT64_MIN}));
    // A single enumerator runs forward and cannot be rewound; starting over means taking a new one
    // from the sequence.
    auto e = StringParseExtensions::ParseToInts("1;2", ';').GetEnumerator();
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), 1);
    EXPECT_THROW(e.Reset(), Scripts::Shop::NotSupportedException);
}

TEST(PriceStaticConfig, ListsTheThirtyThreeOfferProducts) {
    const auto& ids = PriceStaticConfig::OffersRewards();
    // The size is asserted before the indexing below, which would otherwise read past the end of a
    // shorter list. The positions checked are those where the naming changes, so an id lost from
    // one run and added to another shifts a checked entry even when the total stays 33.
    ASSERT_EQ(ids.size(), 33u);
    EXPECT_EQ(ids[0], "bundle1");
    EXPECT_EQ(ids[9], "bundle10");
    EXPECT_EQ(ids[10], "bundle1_new");
    EXPECT_EQ(ids[19], "bundle10_new");
    EXPECT_EQ(ids[20], "bundle15");
    EXPECT_EQ(ids[27], "bundle50");
    EXPECT_EQ(ids[28], "bundle60");
    EXPECT_EQ(ids[32], "bundle100");
}

}  // namespace
