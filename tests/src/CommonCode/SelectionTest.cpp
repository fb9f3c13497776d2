// Random picks with scripted random sources: weighted draws, uniform peeks, and random ranges.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CommonCode/Patterns/RangedFloat/LimitsExtension.h"
#include "CommonCode/Patterns/RangedFloat/MinMaxRange.h"
#include "CommonCode/Patterns/RangedFloat/RangedFloat.h"
#include "CommonCode/Portable/Extensions/Selection/SelectionExtension.h"
#include "CommonCode/Portable/Extensions/Vector3Extensions.h"
#include "engine/random/Random.h"

using Engine::Random;
using Extensions::Selection::SelectionExtension;

namespace {
// The weight stays mutable because the selection code reads it through SelectionValue, and one
// test changes it between two walks.
struct Loot : SelectionExtension::ISelectable {
    explicit Loot(float w) : weight(w) {}
    float SelectionValue() const override { return weight; }
    float weight;
};
using LootPtr = std::shared_ptr<Loot>;

std::vector<LootPtr> Weights(std::initializer_list<float> ws) {
    std::vector<LootPtr> out;
    for (float w : ws) out.push_back(std::make_shared<Loot>(w));
    return out;
}

// A generator whose NextDouble answers are scripted.
struct ScriptedGenerator {
    std::vector<double> values;
    std::size_t next = 0;
    // Asking for more numbers than were scripted throws from at(), so an extra draw fails the test
    // instead of going unnoticed.
    double NextDouble() { return values.at(next++); }
};

class Selection : public ::testing::Test {
protected:
    // Random is global state: the fixed seed makes the statistical test repeatable, and the
    // destructor drops scripted numbers so they can't leak into the next test.
    Selection() { Random::InitState(1234); }
    ~Selection() override { Random::ClearScript(); }
};
}  // namespace

TEST_F(Selection, OneIsACumulativeDrawFromTheEnd) {
    const auto items = Weights({1, 1});
    struct Case {
        double u;
        int expected;  // index, -1 for none
    };
    // With weights 1 and 1 the total is 2 and u is scaled by it. Counting from the end, the last
    // item covers (0, 1] and the first (1, 2]. So u = 0.75 gives 1.5 and the first item, u = 0.5
    // gives exactly 1 and the last, and u = 0 falls in neither range and picks nothing.
    for (const Case& c :
         {Case{0.75, 0}, Case{0.5000001, 0}, Case{0.5, 1}, Case{0.25, 1}, Case{1e-9, 1}, Case{0.0, -1}}) {
        ScriptedGenerator g{{c.u}};
        const LootPtr pick = SelectionExtension::One(items, g);
        const LootPtr expected = c.expected < 0 ? nullptr : items[static_cast<std::size_t>(c.expected)];
        EXPECT_EQ(pick, expected) << "u = " << c.u;
    }
    ScriptedGenerator g{{0.99}};
    EXPECT_EQ(SelectionExtension::One(Weights({0, 0}), g), nullptr);  // total 0: nothing
}

TEST_F(Selection, OneOrDefaultSkipsNonPositiveWeightsAndReplacesByRatio) {
    // A draw of 1.0 is the hardest to pass, since an item is taken only when r is at most its
    // weight divided by the sum so far. For the 5 that ratio is 5/5 = 1, so it still gets in.
    Random::Script({1.0f, 1.0f, 1.0f});
    const auto zerosThenFive = Weights({0, 0, 5});
    EXPECT_EQ(SelectionExtension::OneOrDefault(zerosThenFive), zerosThenFive[2]);
    EXPECT_EQ(SelectionExtension::OneOrDefault(Weights({0, -1})), nullptr);

    // Weights 1, 3: the first is always taken (ratio 1), the second replaces it when r <= 3/4.
    const auto two = Weights({1, 3});
    Random::Script({0.9f, 0.75f});
    EXPECT_EQ(SelectionExtension::OneOrDefault(two), two[1]);
    // 0.0 takes the first item, then 0.76 lies just above 3/4 and the second fails to replace it.
    Random::Script({0.0f, 0.76f});
    EXPECT_EQ(SelectionExtension::OneOrDefault(two), two[0]);
}

TEST_F(Selection, OneOrDefaultIsProportionalToWeight) {
    // One pass gives exact proportions: the first item survives the second with 1/3 and the third
    // with 3/10, so 1/3 * 3/10 = 0.1. The second gets 2/3 * 3/10 = 0.2 and the last 7/10.
    const auto items = Weights({1, 2, 7});
    int counts[3] = {};
    for (int i = 0; i < 20000; ++i) {
        const auto p = SelectionExtension::OneOrDefault(items);
        for (int k = 0; k < 3; ++k)
            if (p == items[static_cast<std::size_t>(k)]) ++counts[k];
    }
    // Over 20000 draws the standard deviation is at most about 0.003, so a tolerance of 0.02
    // leaves wide room for chance.
    EXPECT_NEAR(counts[0] / 20000.0, 0.1, 0.02);
    EXPECT_NEAR(counts[1] / 20000.0, 0.2, 0.02);
    EXPECT_NEAR(counts[2] / 20000.0, 0.7, 0.02);
}

TEST_F(Selection, SelectByWeightDrawsLazilyAndAnewOnEveryWalk) {
    const auto zeros = Weights({0, 0});
    int n = 0;
    // The count sets the number of steps even when nothing can be picked: each step then yields
    // null. A negative count yields no steps.
    for (const auto& p : SelectionExtension::SelectByWeight(zeros, 3)) {
        EXPECT_EQ(p, nullptr);
        ++n;
    }
    EXPECT_EQ(n, 3);
    int none = 0;
    for ([[maybe_unused]] const auto& p : SelectionExtension::SelectByWeight(zeros, -2)) ++none;
    EXPECT_EQ(none, 0);

    auto items = Weights({1, 1});
    auto draws = SelectionExtension::SelectByWeight(items, 2);
    // Scripted after the call that made the range, which works because numbers are drawn only
    // while walking. Each step uses two: 0.0 and 0.0 pass ratios 1 and 1/2, while 1.0 fails the
    // 1/2.
    Random::Script({0.0f, 0.0f, 0.0f, 1.0f});  // step 1 picks the second, step 2 keeps the first
    std::vector<LootPtr> first(draws.begin(), draws.end());
    EXPECT_EQ(first, (std::vector<LootPtr>{items[1], items[0]}));
    items[0]->weight = 0;  // read at each step: a later walk sees the change
    // With the first weight at 0 the second item's ratio is 1/1, so it wins both steps whatever is
    // drawn.
    std::vector<LootPtr> second(draws.begin(), draws.end());
    EXPECT_EQ(second, (std::vector<LootPtr>{items[1], items[1]}));
}

TEST_F(Selection, PeekRandomUsesTheIntegerRange) {
    const std::vector<LootPtr> empty;
    EXPECT_EQ(SelectionExtension::PeekRandom(empty), nullptr);
    EXPECT_EQ(SelectionExtension::PeekRandom(static_cast<const std::vector<LootPtr>*>(nullptr)), nullptr);
    const auto one = Weights({4});
    for (int i = 0; i < 5; ++i) EXPECT_EQ(SelectionExtension::PeekRandom(one), one[0]);
    const auto three = Weights({1, 2, 3});
    // The scripted integers serve as indices, here the last and the first of three.
    Random::ScriptInts({2, 0});
    EXPECT_EQ(SelectionExtension::PeekRandom(three), three[2]);
    EXPECT_EQ(SelectionExtension::PeekRandom(three), three[0]);
}

TEST_F(Selection, RandomRangesIncludeBothEnds) {
    Patterns::RangedFloat::RangedFloat r(2, 4);
    // The value is min + r * (max - min), so r = 0, 1 and 0.5 give 2, 4 and 3, and both ends can
    // be reached.
    Random::Script({0.0f, 1.0f, 0.5f});
    EXPECT_EQ(Patterns::RangedFloat::LimitsExtension::RandomValue(r), 2);
    EXPECT_EQ(Patterns::RangedFloat::LimitsExtension::RandomValue(r), 4);
    EXPECT_EQ(Patterns::RangedFloat::LimitsExtension::RandomValue(r), 3);

    Patterns::RangedFloat::MinMaxRange m(1.5f, 2.5f);
    Random::Script({1.0f});
    EXPECT_EQ(m.GetRandomValue(), 2.5f);
    EXPECT_EQ(m.ToString(), "MinMaxRange: [MinValue = 1.5; MaxValue = 2.5]");

    Random::Script({0.0f, 1.0f, 0.5f});
    // One number is used per axis, in the order x, y, z: 0 * 10, 1 * 20 and 0.5 * 30. Drawing them
    // inside the arguments of a function call would leave that order unspecified.
    const Engine::Vector3 v = Extensions::Vector3Extensions::Random({0, 0, 0}, {10, 20, 30});
    EXPECT_EQ(v.x, 0);
    EXPECT_EQ(v.y, 20);
    EXPECT_EQ(v.z, 15);
}
