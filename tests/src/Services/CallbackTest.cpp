/*
 * Checks the result type that services hand back, the helpers that attach data to it, a cache that
 * creates its values on demand, and waiting for two tasks at once. A callback carries a success
 * flag, an error text and up to two data values, and the flag and the text survive each conversion
 * tested here. Only the task tests need the engine fixture, because they run frames.
 */
#include "Services/Core/Callback.h"

#include <gtest/gtest.h>

#include "Services/Core/CallbackExtensions.h"
#include "Services/Core/DictionaryCache.h"
#include "Services/Core/TaskEx.h"
#include "support/EngineFixture.h"

using namespace Services::Core;

TEST(CallbackTest, ErrorIsNeverNullAndTextForms) {
    const char* none = nullptr;
    EXPECT_EQ(Callback<>::Failed(none).Error(), "");
    EXPECT_EQ(Callback<>::Failed(none).ToString(), "Error: ");
    EXPECT_EQ(Callback<>(true, none).Error(), "");
    EXPECT_EQ(Callback<int>(false, 3, none).Error(), "");
    EXPECT_EQ((Callback<int, int>(false, 1, 2, none).Error()), "");
    EXPECT_EQ(Callback<>::Success().ToString(), "Success");
    EXPECT_EQ(Callback<>::Failed("NOT_INITIALIZED").ToString(), "Error: NOT_INITIALIZED");
}

TEST(CallbackTest, ConversionsKeepFlagAndError) {
    // The failure carries no data, so the typed form gets a default string.
    Callback<std::string> typed = Callback<>::Failed("gone");
    EXPECT_FALSE(typed.IsSuccess());
    EXPECT_EQ(typed.Error(), "gone");
    std::string data = "stale";
    EXPECT_TRUE(typed.IsFailed(data));
    EXPECT_EQ(data, "");  // the stored default data is still handed out
    Callback<> back = typed;
    EXPECT_EQ(back.ToString(), "Error: gone");

    Callback<int, std::string> pair(true, 7, "second", "");
    // The target's data type decides which value is taken: string selects the second one, int the
    // first.
    Callback<std::string> secondary = pair;
    EXPECT_EQ(secondary.Data(), "second");
    Callback<int> first = pair;
    EXPECT_EQ(first.Data(), 7);
    EXPECT_EQ(Callback<>::Failed(Callback<int>::Failed("x")).Error(), "x");
}

TEST(CallbackTest, ExtensionsAttachData) {
    auto one = CallbackExtensions::WithParam(Callback<>::Failed("e"), 5);
    EXPECT_EQ(one.Data(), 5);
    EXPECT_EQ(one.Error(), "e");
    auto two = CallbackExtensions::WithParam(one, std::string("s"));
    EXPECT_EQ(two.SecondaryData(), "s");
    auto both = CallbackExtensions::WithParams(Callback<>::Success(), 1, 2.5);
    int a = 0;
    double b = 0;
    EXPECT_FALSE(both.IsFailed(a, b));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2.5);
}

TEST(DictionaryCacheTest, CreatesOnceAndSkipsNullKeys) {
    int calls = 0;
    DictionaryCache<const char*, const char*> cache([&](const char* const&) -> const char* {
        ++calls;
        // A null result is stored like any other value, so the second lookup doesn't call the
        // factory again.
        return nullptr;
    });
    // One static array gives the same pointer at each lookup, however the cache compares text
    // keys.
    static const char key[] = "k";
    EXPECT_EQ(cache[key], nullptr);
    EXPECT_EQ(cache[key], nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(cache[nullptr], nullptr);
    EXPECT_EQ(calls, 1);
    cache.Set(key, "v");
    EXPECT_STREQ(cache[key], "v");
}

class TaskExTest : public Testing::EngineFixture {};

TEST_F(TaskExTest, WhenAllGivesBothResultsOrTheFailure) {
    Engine::TaskCompletionSource<int> a;
    Engine::TaskCompletionSource<std::string> b;
    auto both = TaskEx::WhenAll(a.GetTask(), b.GetTask());
    // Completed in reverse on purpose: results are placed by argument position, not by finishing
    // order.
    b.TrySetResult("two");
    a.TrySetResult(1);
    Frame();
    ASSERT_TRUE(both.IsDone());
    EXPECT_EQ(both.Result().result1, 1);
    EXPECT_EQ(both.Result().result2, "two");

    Engine::TaskCompletionSource<int> c;
    auto failed = TaskEx::WhenAll(c.GetTask(), Engine::FromResult(std::string("x")));
    c.TrySetException(std::make_exception_ptr(std::runtime_error("boom")));
    Frame();
    EXPECT_TRUE(failed.IsFaulted());
}
