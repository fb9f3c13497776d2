// The invariant forms must not move when the process runs under a comma-decimal locale.
#include <clocale>
#include <locale>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/text/DateTime.h"
#include "engine/text/Format.h"
#include "engine/text/Invariant.h"

using namespace Engine;

namespace {

// Punctuation facet that swaps the usual separators, so an ordinary stream writes 1234.5 as
// 1.234,5.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The string holds one character of value 3, the group size, and not the digit '3'.
    std::string do_grouping() const override { return "\3"; }
};

// Both tests call this while their locale is active. It uses only EXPECT checks, so a failed
// comparison does not keep the caller from restoring the locale.
void ExpectInvariantForms() {
    EXPECT_EQ(Invariant::FormatDouble(1234567.5), "1234567.5");
    EXPECT_EQ(Invariant::FormatFloat(0.25f), "0.25");
    EXPECT_EQ(Invariant::FormatFixed(1234.5, 2), "1234.50");
    EXPECT_EQ(Invariant::FormatG7(12.99f), "12.99");
    EXPECT_EQ(Invariant::FormatInt(1234567), "1234567");
    EXPECT_EQ(Invariant::ParseDouble("1.5"), 1.5);
    EXPECT_EQ(Invariant::ParseFloat("-0.25"), -0.25f);
    EXPECT_EQ(Invariant::ParseDouble("1,5"), std::nullopt);
    // Under CommaPunct grouping this text would mean 1234, so accepting it would show that the
    // locale leaked in.
    EXPECT_EQ(Invariant::ParseInt32("1.234"), std::nullopt);
    EXPECT_EQ(Format("{0} {1:F3} {2} {3}", 1.5, 2.0f, 1234567, true), "1.5 2.000 1234567 True");
    EXPECT_EQ(DateTime(2024, 3, 5, 7, 8, 9).ToString(), "03/05/2024 07:08:09");
    EXPECT_EQ(DateTime::Parse("2024-03-05T07:08:09.5")->Millisecond(), 500);
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).ToString(), "00:00:01.5000000");
    EXPECT_EQ(TimeSpan::Parse("00:00:01.5"), TimeSpan::FromSeconds(1.5));
}

}  // namespace

TEST(LocaleIndependence, CommaDecimalGlobalCppLocale) {
    // The new locale owns the facet and deletes it with its last reference, so no delete is needed
    // here.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    // A stream takes the global locale when it is constructed, so the probe must come after the
    // switch.
    std::ostringstream probe;
    probe << 1234.5;
    EXPECT_EQ(probe.str(), "1.234,5");  // the locale really is in force
    ExpectInvariantForms();
    std::locale::global(previous);
}

TEST(LocaleIndependence, CommaDecimalProcessLocale) {
    // The name is copied because later setlocale calls may overwrite the returned buffer.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const char* chosen = nullptr;
    // Installed locales vary by machine. A failed setlocale returns null and changes nothing, so
    // the skip below has nothing to restore.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
        if ((chosen = std::setlocale(LC_ALL, name)) != nullptr) break;
    }
    if (!chosen) GTEST_SKIP() << "no comma-decimal C locale installed";
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    ExpectInvariantForms();
    std::setlocale(LC_ALL, previous.c_str());
}
