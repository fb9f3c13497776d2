// The text of a GameException: standard text, the source right after it, then the details.
#include <gtest/gtest.h>

#include "Services/ConcreteServices/ApplicationLogger/GameException.h"

using Services::ConcreteServices::GameException;

// Builds GameExceptions with and without a source and details, and checks how ToString joins the
// parts and what what() returns.
TEST(GameException, TextIsStandardThenSourceThenData) {
    GameException plain("Null Upgrade Object");
    EXPECT_EQ(plain.ToString(), "Services.ConcreteServices.GameException: Null Upgrade Object");
    EXPECT_STREQ(plain.what(), "Null Upgrade Object");

    GameException sourced("Multi supply equipped");
    sourced.SetSource("Resource Axe");
    // The source is appended with no separator, hence "equippedResource Axe".
    EXPECT_EQ(sourced.ToString(), "Services.ConcreteServices.GameException: Multi supply equippedResource Axe");

    GameException detailed("[Matrix] Insert Index Exception");
    detailed.AddInfo("x", "3");
    detailed.AddInfo("y", "-1");
    // Details follow " Data:" as key:value pairs in the order they were added.
    EXPECT_EQ(detailed.ToString(),
              "Services.ConcreteServices.GameException: [Matrix] Insert Index Exception Data: x:3 y:-1");
}

TEST(GameException, ThrownAndCaughtAsAStandardException) {
    try {
        throw GameException("[OfferModel] Groups Not Initialized");
    } catch (const std::exception& e) {
        // what() holds the bare message, without the type name that ToString puts first.
        EXPECT_STREQ(e.what(), "[OfferModel] Groups Not Initialized");
    }
}
