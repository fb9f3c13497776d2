/*
 * Checks Format, which replaces numbered placeholders of the shape {index,alignment:spec} with its
 * arguments as locale-free text. The spec is interpreted by the argument's type, so numbers,
 * TimeSpan and DateTime each have their own letters. A malformed format does not throw: the
 * returned string itself describes the problem and quotes the whole format.
 */
#include <gtest/gtest.h>

#include "engine/math/Vector3.h"
#include "engine/text/Format.h"

using Engine::DateTime;
using Engine::Format;
using Engine::TimeSpan;

TEST(Format, PositionalPlaceholders) {
    EXPECT_EQ(Format("{0} : {1}", "HP", 12), "HP : 12");
    EXPECT_EQ(Format("{1}{0}{1}", std::string("a"), 'b'), "bab");
    EXPECT_EQ(Format("Data found I:{0} P:{1} ", 1, 2, 3, 4), "Data found I:1 P:2 ");  // extra arguments ignored
    EXPECT_EQ(Format("no placeholders"), "no placeholders");
    // Doubled braces are literal, so {{{0}}} reads as a brace, a placeholder and a brace, giving
    // {5}.
    EXPECT_EQ(Format("{{0}} {{{0}}}", 5), "{0} {5}");
    EXPECT_EQ(Format("{0} {1} {2} {3}", true, false, 0.1f, 1.0 / 3.0), "True False 0.1 0.3333333333333333");
    EXPECT_EQ(Format("{0} {1} {2}", -5LL, 7u, 1e15), "-5 7 1E+15");
    EXPECT_EQ(Format("{0}", DateTime(2024, 3, 5, 7, 8, 9)), "03/05/2024 07:08:09");
    EXPECT_EQ(Format("{0}", TimeSpan(26, 0, 1)), "1.02:00:01");
    // A positive width pads on the left, a negative one on the right, and a space may follow the
    // comma.
    EXPECT_EQ(Format("{0,5}|{1,-4}|{2, 3}", "ab", 7, 1), "   ab|7   |  1");
    const char* none = nullptr;
    EXPECT_EQ(Format("[{0}]", none), "[]");
}

TEST(Format, ValueSpecs) {
    EXPECT_EQ(Format("{0:D2}:{1:D2}:{2:D2}", 5, 7, 123), "05:07:123");
    // The sign is not counted in the two digits, so -3 becomes -03.
    EXPECT_EQ(Format("{0:00}:{1:00}", 5, -3), "05:-03");
    EXPECT_EQ(Format("{0:F3}", 12.0f), "12.000");
    EXPECT_EQ(Format("{0:F}", 2), "2.00");
    EXPECT_EQ(Format("{0:G7} {1:G}", 0.3f * 100.0f, 0.1f), "30 0.1");
    EXPECT_EQ(Format("{0:R}", 0.1), "0.1");
    EXPECT_EQ(Format("{0:X} {0:x4}", 255), "FF 00ff");
    // A # prints no insignificant zero, so the value 0 leaves an empty field.
    EXPECT_EQ(Format("{0:####}|{1:0.}", 0, 0.4), "|0");
    // hh is the hours field, not the total: 26 hours are one day and 2 hours, and the day is
    // dropped.
    EXPECT_EQ(Format("You slept for {0:hh\\:mm\\:ss}", TimeSpan(26, 3, 4)), "You slept for 02:03:04");
    EXPECT_EQ(Format("{0:yyyy-MM-dd HH:mm:ss}", DateTime(2024, 3, 5, 7, 8, 9)), "2024-03-05 07:08:09");
    EXPECT_EQ(Format("{0}", Engine::Vector3(1, 2, 3)), Engine::Vector3(1, 2, 3).ToString());
}

TEST(Format, BadFormatsGiveAnErrorText) {
    EXPECT_EQ(Format("{0} {2}", 1, 2), "Format error: no argument for {2} in \"{0} {2}\"");
    EXPECT_EQ(Format("{0}"), "Format error: no argument for {0} in \"{0}\"");
    // The number in the message is the zero-based position of the offending brace.
    EXPECT_EQ(Format("{0", 1), "Format error: unclosed '{' at 0 in \"{0\"");
    EXPECT_EQ(Format("a}b", 1), "Format error: lone '}' at 1 in \"a}b\"");
    EXPECT_EQ(Format("{x}", 1), "Format error: bad placeholder {x} in \"{x}\"");
    EXPECT_EQ(Format("{-1}", 1), "Format error: bad placeholder {-1} in \"{-1}\"");
    EXPECT_EQ(Format("{0:Q}", 1), "Format error: unknown format \"Q\" for {0:Q} in \"{0:Q}\"");
    EXPECT_EQ(Format("{0,x}", 1), "Format error: bad alignment in {0,x} in \"{0,x}\"");
    // An index too large for an integer must be refused, not wrapped to a valid one. rfind with
    // position 0 tests for a prefix.
    EXPECT_EQ(Format("{99999999999999999999999}", 1).rfind("Format error: bad placeholder", 0), 0u);
}
