// Base helpers: rounding tables, angle clamps, time-span and symbol texts, enum lookup, files, vector text.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "CommonCode/Patterns/Base.h"
#include "CommonCode/Patterns/BaseXmlSerial.h"
#include "CommonCode/Patterns/ParseExtension.h"
#include "engine/io/Files.h"
#include "support/EngineFixture.h"

using Engine::Vector3;
using Engine::Vector3Int;
using Patterns::Base;
using Patterns::ParseExtension;

namespace {
// Pins the results of the base helpers, mostly with small tables of input and expected value. The
// first tests cover pure rounding, angle, text and enum functions; the BaseFiles tests write XML
// and plain files into the fixture's temporary folder; the last ones turn vectors into text and
// back. Vectors are compared component by component without tolerance, so a rounding rule that is
// slightly off fails. Many helpers answer bad input with a log entry and a fallback value, while
// others throw, so the log is checked along with the result.
void ExpectVec(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_EQ(actual.x, expected.x) << what;
    EXPECT_EQ(actual.y, expected.y) << what;
    EXPECT_EQ(actual.z, expected.z) << what;
}

// Values and declaration order differ, and "Red" is also part of "DarkRed". That shows whether a
// lookup goes by value or by declaration.
enum class Tint { Blue = 2, Red = 0, DarkRed = 1 };
ENGINE_ENUM(Tint, "Tests.Tint", Blue, Red, DarkRed);
// It has no registration, so StringToEnum has no member names to search.
enum class Unregistered { A = 3, B = 4 };

struct SavedSlots {
    std::vector<int> SaveId;
    std::string Name;
};
// The registered name has a prefix, yet the XML root element is plain SavedSlots.
ENGINE_TYPE(SavedSlots, "Tests.SavedSlots").Field("SaveId", &SavedSlots::SaveId).Field("Name", &SavedSlots::Name);
}  // namespace

TEST(BaseRounding, HalvesGoToEvenAndIntegerFormsGoTowardZeroOrDown) {
    // Ties go to the even neighbour: 2.5 becomes 2, -2.5 becomes -2 and 3.5 becomes 4.
    ExpectVec(Base::Round(Vector3(2.5f, -2.5f, 3.5f), 1), {2, -2, 4}, "Round(vector)");
    // The tie is judged in steps: 0.75 / 0.5 = 1.5 goes to 2 steps, or 1, and 1.25 / 0.5 = 2.5
    // also goes to 2 steps. The last result may be negative zero, which compares equal to 0.
    ExpectVec(Base::Round(Vector3(0.75f, 1.25f, -0.25f), 0.5f), {1, 1, -0}, "Round(vector, 0.5)");
    // The second argument is the number of steps per unit: 0.375 * 4 = 1.5 rounds to 2, and 2 / 4
    // = 0.5.
    ExpectVec(Base::Quantizate(Vector3(0.125f, 0.375f, 0), 4), {0, 0.5f, 0}, "Quantizate");
    // The vector Floor goes toward zero: -7.5 / 5 = -1.5 is cut to -1, giving -5 and not -10.
    ExpectVec(Base::Floor(Vector3(-7.5f, 7.5f, 0), 5), {-5, 5, 0}, "Floor");
    EXPECT_EQ(Base::Round(-7, 5), -5);
    EXPECT_EQ(Base::Round(7, 5), 5);
    // The scalar float form goes down instead: -1.5 steps become -2, giving -10. The integer form
    // above cuts -7 / 5 to -1, giving -5.
    EXPECT_EQ(Base::Round(-7.5f, 5.0f), -10);
    EXPECT_EQ(Base::Round(7.5f, 5.0f), 5);
    ExpectVec(Base::Clamp(Vector3(-1, 5, 2), {0, 0, 0}, {3, 3, 3}), {0, 3, 2}, "Clamp");
    EXPECT_FLOAT_EQ(Base::Percents(15, 10, 20), 0.5f);
    // The plain ratio would be (30 - 10) / (20 - 10) = 2, which is capped at 1.
    EXPECT_EQ(Base::Percents(30, 10, 20), 1);
}

TEST(BaseRounding, IntegerRoundByZeroLogsAndKeepsTheValue) {
    Testing::LogCapture log;
    EXPECT_EQ(Base::Round(17, 0), 17);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "accuracy 0"));
    // INT_MIN / -1 does not fit in an int, so this pair must not reach a plain division.
    EXPECT_EQ(Base::Round(INT_MIN, -1), INT_MIN);
}

TEST(BaseAngles, ClampAngleTable) {
    struct Case {
        float angle, min, max, expected;
    };
    // Angles are compared across the 0/360 seam but come back in 0..360 form. For -10..10, 350
    // counts as -10 and stays 350, while 340 counts as -20, is raised to -10 and comes back as
    // 350.
    for (const Case& c : {Case{350, -10, 10, 350}, Case{20, -10, 10, 10}, Case{100, 0, 90, 90}, Case{340, -10, 10, 350},
                          Case{5, -10, 10, 5}, Case{200, 190, 260, 200}, Case{280, 300, 350, 300}}) {
        EXPECT_EQ(Base::ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle << " in " << c.min << ".." << c.max;
    }
}

TEST(BaseText, TimeSpanTexts) {
    using Engine::TimeSpan;
    struct Case {
        std::int64_t seconds;
        const char* expected;
    };
    // Parts that are zero are left out, numbers are not padded, and hours and minutes bring their
    // own colon when something larger or later calls for it. Whole days are dropped: 25 hours and
    // one minute give "1:1:".
    for (const Case& c : {Case{3600, "1:"}, Case{65, "1:5"}, Case{0, ""}, Case{3600 + 120 + 7, "1:2:7"}, Case{59, "59"},
                          Case{86400 + 5, "5"}, Case{3600 * 25 + 60, "1:1:"}}) {
        EXPECT_EQ(Base::ToString(TimeSpan(c.seconds * TimeSpan::TicksPerSecond)), c.expected) << c.seconds;
    }
    // Half a second has no whole second to show, so the text is empty.
    EXPECT_EQ(Base::ToString(TimeSpan(TimeSpan::TicksPerSecond / 2)), "");
}

TEST(BaseText, InsertSymbolAndBits) {
    // The symbol goes before each capital, including the first letter, hence the leading space.
    EXPECT_EQ(Base::InsertSymbol("HelloWorld", " "), " Hello World");
    EXPECT_EQ(Base::InsertSymbol("", "_"), "");
    EXPECT_EQ(Base::InsertSymbol("abc", "_"), "abc");
    const auto bits = Base::ToBitArray(5);
    ASSERT_EQ(bits.size(), 32u);
    // The lowest bit comes first: 5 = 1 + 4 sets positions 0 and 2.
    EXPECT_EQ(Base::ToBitString(bits), "10100000000000000000000000000000");
    EXPECT_EQ(Base::ToBitString(Base::IntToBitArray(-1)), std::string(32, '1'));
}

TEST(BaseText, StringToEnumTakesLowestValueContainingTheTextAndNeverAnUndefinedValue) {
    Testing::LogCapture log;
    EXPECT_EQ(Base::StringToEnum<Tint>("Red"), Tint::Red);  // Red (0) before DarkRed (1)
    EXPECT_EQ(Base::StringToEnum<Tint>("Dark"), Tint::DarkRed);
    EXPECT_EQ(Base::StringToEnum<Tint>("lue"), Tint::Blue);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);

    EXPECT_EQ(Base::StringToEnum<Tint>("red"), Tint::Red);  // case-sensitive: no match, first member
    EXPECT_EQ(Base::StringToEnum<Tint>("Green", Tint::Blue), Tint::Blue);
    // Both misses above warn, whether or not the caller gave a fallback of its own.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "StringToEnum: no member of"), 2);
    EXPECT_TRUE(log.Has("\"Green\""));

    // "A" is a real member, but without registration the result is still the fallback B.
    EXPECT_EQ(Base::StringToEnum<Unregistered>("A", Unregistered::B), Unregistered::B);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "is not a registered enumeration"));
}

class BaseFiles : public Testing::EngineFixture {};

TEST_F(BaseFiles, XmlRoundTripsAndReadErrors) {
    using X = Base::XmlSerial;
    SavedSlots s{{-1, 5}, "slot"};
    const std::string xml = X::GetXML(s);
    EXPECT_NE(xml.find("<SavedSlots"), std::string::npos);
    EXPECT_EQ(X::ParceXML<SavedSlots>(xml).SaveId, (std::vector<int>{-1, 5}));
    // Empty text gives a default object, while text that breaks off throws.
    EXPECT_TRUE(X::ParceXML<SavedSlots>("").SaveId.empty());
    EXPECT_THROW(X::ParceXML<SavedSlots>("<SavedSlots><Name>x</Nam"), std::runtime_error);

    // The safe form treats the two differently: empty text gives no value and no error, malformed
    // text gives a default object and one error.
    EXPECT_FALSE(X::SafeParceXML<SavedSlots>("").has_value());
    auto bad = X::SafeParceXML<SavedSlots>("<<<");
    ASSERT_TRUE(bad.has_value());
    EXPECT_TRUE(bad->Name.empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);

    const std::string path = temp.Str() + "/helperConfig.xml";
    EXPECT_FALSE(X::ReadXml<SavedSlots>(path).has_value());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "File Not Found : " + path));
    X::WriteXml(path, s);
    X::WriteXml(path, SavedSlots{{7}, "second"});  // replaces
    auto back = X::ReadXml<SavedSlots>(path);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Name, "second");
    X::WriteXml(path, s, true);
    // The earlier document has one id where this one has two, so the sum can fall slightly below
    // twice the size; the 40 characters allow for that.
    EXPECT_GT(Engine::Files::ReadAllText(path)->size(), 2 * X::GetXML(s).size() - 40);  // appended, not replaced
    Engine::Files::WriteAllText(path, "<SavedSlots><Name>cut");
    // Clearing first makes the count below cover only the broken read.
    log.Clear();
    EXPECT_FALSE(X::ReadXml<SavedSlots>(path).has_value());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, path), 1);
}

TEST_F(BaseFiles, SaveAndLoadTextAndBytes) {
    const std::string path = temp.Str() + "/config.txt";
    EXPECT_FALSE(Base::LoadFile(path).has_value());
    // The longer text goes first, so a rewrite that failed to truncate would leave its tail
    // behind.
    Base::SaveFile(std::string("first version, longer"), path);
    Base::SaveFile(std::string("second"), path);  // rewrite: nothing of the first is left
    EXPECT_EQ(Base::LoadFile(path).value_or("?"), "second");
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info, "IsContainsFolder " + path));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info, "second"));

    Base::SaveFile(Engine::Bytes{}, path);
    EXPECT_FALSE(Base::LoadFile(path).has_value());  // empty file reads as none
    Base::SaveFile(Engine::Bytes{'a', 'b'}, path);
    EXPECT_EQ(*Base::LoadFile(path), "ab");

    // Saving does not create missing folders.
    EXPECT_THROW(Base::SaveFile(std::string("x"), temp.Str() + "/missing/folder/file.txt"), std::runtime_error);
}

TEST(ParseExtensionTest, ToVector3Forms) {
    Testing::LogCapture log;
    struct Case {
        const char* text;
        Vector3 expected;
    };
    // Parentheses, spaces, signs and exponents are all accepted. A fourth number is dropped, with
    // one log entry.
    for (const Case& c : {Case{"(1.5, 2, -3)", {1.5f, 2, -3}}, Case{"1,2,3", {1, 2, 3}}, Case{" 4 ,5 , 6 ", {4, 5, 6}},
                          Case{"(+1e2,0.25,-0)", {100, 0.25f, 0}}, Case{"(1,2,3,4)", {1, 2, 3}}}) {
        ExpectVec(ParseExtension::ToVector3(c.text, {9, 9, 9}), c.expected, c.text);
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception, "Cant split  (1,2,3,4)"), 1);

    ExpectVec(ParseExtension::ToVector3("", {7, 8, 9}), {7, 8, 9}, "empty");
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Parse || Failed Return default"));

    // A NaN gives the zero vector and not the caller's default, which is why the default here is
    // not zero.
    ExpectVec(ParseExtension::ToVector3("(NaN,1,2)", {7, 8, 9}), {0, 0, 0}, "nan");
    EXPECT_TRUE(log.Has(Engine::LogLevel::Exception, "IsNaN (NaN,1,2)"));

    EXPECT_THROW(ParseExtension::ToVector3("(1,2)"), std::invalid_argument);
    EXPECT_THROW(ParseExtension::ToVector3("(1,x,2)"), std::invalid_argument);
    EXPECT_THROW(ParseExtension::ToVector3("(1,2,3"), std::invalid_argument);  // one parenthesis is kept
    EXPECT_THROW(ParseExtension::ToVector3("1,2,3.5.5"), std::invalid_argument);
    EXPECT_THROW(ParseExtension::ToVector3("1,2,"), std::invalid_argument);
}

TEST(ParseExtensionTest, ToVector3IntTruncatesTowardZero) {
    Testing::LogCapture log;
    EXPECT_EQ(ParseExtension::ToVector3Int("(1.9,-1.9,2)"), Vector3Int(1, -1, 2));
    EXPECT_EQ(ParseExtension::ToVector3Int("1,2,3,4"), Vector3Int(1, 2, 3));
    // Unlike the float form, the integer form drops a fourth number without logging it.
    EXPECT_EQ(log.Count("Cant split"), 0);
    EXPECT_EQ(ParseExtension::ToVector3Int("", {1, 1, 1}), Vector3Int(1, 1, 1));
    EXPECT_EQ(ParseExtension::ToVector3Int("(NaN,1e20,0)").x, INT_MIN);
}

TEST(ParseExtensionTest, ToStringIsInvariantAndRoundTrips) {
    Testing::LogCapture log;
    EXPECT_EQ(ParseExtension::ToString({1.5f, -2, 0.1f}), "(1.5,-2,0.1)");
    EXPECT_EQ(ParseExtension::ToString({1.5f, -2, 0.126f}, "F2"), "(1.50,-2.00,0.13)");
    EXPECT_EQ(ParseExtension::ToString({1.26f, 2, 3}, "0.0"), "(1.3,2.0,3.0)");
    // The comparison is exact, so the text must carry enough digits for each float to read back
    // unchanged, very small values included.
    const Vector3 v{0.1f, 123456.78f, -1e-7f};
    ExpectVec(ParseExtension::ToVector3(ParseExtension::ToString(v)), v, "round trip");
    // One NaN component turns the whole text into that of the zero vector.
    EXPECT_EQ(ParseExtension::ToString({NAN, 1, 1}), Vector3::Zero().ToString());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Exception, "ToString IsNaN "));
}
