/*
 * Checks that a scripted sign-in holds its callbacks until CompleteSignIn answers them one per
 * call, or answers at once when AnswerAtOnce is set.
 */
#include "platform/SignIn/ScriptedSignInBackend.h"

#include <gtest/gtest.h>

TEST(ScriptedSignInBackendTest, PendingAndImmediateAnswers) {
    Platform::ScriptedSignInBackend backend;
    std::vector<bool> results;
    backend.Authenticate([&](bool r) { results.push_back(r); });
    backend.Authenticate([&](bool r) { results.push_back(r); });
    EXPECT_EQ(backend.PendingCount(), 2);
    EXPECT_TRUE(backend.CompleteSignIn(true));
    EXPECT_TRUE(backend.IsAuthenticated());
    EXPECT_TRUE(backend.CompleteSignIn(false));
    // Both waiting callbacks are used up by now, so there is nothing to complete and no result is
    // added.
    EXPECT_FALSE(backend.CompleteSignIn(true));
    backend.AnswerAtOnce = true;
    backend.Authenticate([&](bool r) { results.push_back(r); });
    EXPECT_EQ(results, (std::vector<bool>{true, false, true}));
    backend.SignOut();
    EXPECT_FALSE(backend.IsAuthenticated());
    EXPECT_EQ(backend.AuthenticateCalls, 3);
}
