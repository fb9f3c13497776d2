// Hash-guarded preferences: round trips, tamper detection, lost companions, deletion, typed values.
#include <gtest/gtest.h>

#include <memory>

#include "CommonCode/Portable/Extensions/Anticheat/SafePlayerPrefs.h"
#include "engine/prefs/Prefs.h"
#include "support/LogCapture.h"

using Engine::Prefs;
using Patterns::Portable::Extensions::Anticheat::SafePlayerPrefs;

namespace {
// Each test works on its own in-memory store, so real preferences are not touched and no entry
// carries over from one test to the next.
class SafePrefs : public ::testing::Test {
protected:
    // SetStore hands back the store that was in place. It is kept so that the destructor can
    // restore it.
    SafePrefs() : previous(Prefs::SetStore(std::make_shared<Engine::MemoryPrefsStore>())) {}
    ~SafePrefs() override { Prefs::SetStore(previous); }
    std::shared_ptr<Engine::PrefsStore> previous;
    Testing::LogCapture log;
};
}  // namespace

TEST_F(SafePrefs, CompanionKeyIsStableDecimalOfThePrefixedTextHash) {
    // The key is worked out here by hand: prefix plus key, hashed, written as a decimal number. If
    // any of these steps changed, companions saved earlier would no longer be found and their
    // values would read as the default.
    const std::string expected =
        Engine::Invariant::FormatInt(Engine::TextHash(std::string(SafePlayerPrefs::CompanionPrefix) + "HARD"));
    EXPECT_EQ(SafePlayerPrefs::HashKey("HARD"), expected);
    EXPECT_EQ(SafePlayerPrefs::CompanionPrefix.size(), 8u);
    SafePlayerPrefs::SetInt("HARD", 250);
    EXPECT_TRUE(Prefs::HasKey(expected));
    // The companion holds the hash of the value, not of the key.
    EXPECT_EQ(SafePlayerPrefs::GetHash("HARD"), Engine::IntHash(250));
}

TEST_F(SafePrefs, RoundTripsOfEveryKind) {
    SafePlayerPrefs::SetInt("HARD", 250);
    EXPECT_TRUE(SafePlayerPrefs::HasKey("HARD"));
    EXPECT_EQ(SafePlayerPrefs::GetInt("HARD", 0), 250);
    SafePlayerPrefs::SetFloat("RATE", 1.5f);
    EXPECT_EQ(SafePlayerPrefs::GetFloat("RATE", 0), 1.5f);
    SafePlayerPrefs::SetString("SAFE_TIME_KEY", "638000000000000000");
    EXPECT_EQ(SafePlayerPrefs::GetString("SAFE_TIME_KEY", "none"), "638000000000000000");
    SafePlayerPrefs::SetValue("flag", true);
    // Typed values are stored as text, a bool with a capital first letter. The plain store shows
    // the form that the typed read has to parse.
    EXPECT_EQ(Prefs::GetString("flag"), "True");
    EXPECT_TRUE(SafePlayerPrefs::GetValue("flag", false));
    SafePlayerPrefs::SetValue("ratio", 0.1);
    // The comparison is exact, so the text written for a double must keep enough digits to give
    // back the same number.
    EXPECT_EQ(SafePlayerPrefs::GetValue("ratio", 0.0), 0.1);
    // A key that was never written gives the default and logs nothing, as the failure count below
    // confirms.
    EXPECT_EQ(SafePlayerPrefs::GetString("never", "dflt"), "dflt");
    EXPECT_EQ(log.Failures(), 0);
}

TEST_F(SafePrefs, EditsOutsideTheGameReadAsTheDefault) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture anything and work
        // only through the static Prefs calls.
        void (*tamper)();
        int expected;
        bool logged;
    };
    // Two outcomes share the default 7. A value that does not match its companion is logged as
    // modified, while a missing half of the pair counts as not stored and stays silent.
    const Case cases[] = {
        {"value edited", [] { Prefs::SetInt("HARD", 99999); }, 7, true},
        {"companion edited", [] { Prefs::SetInt(SafePlayerPrefs::HashKey("HARD"), 1); }, 7, true},
        {"value rewritten as text", [] { Prefs::SetString("HARD", "250"); }, 7, true},
        {"companion deleted", [] { Prefs::DeleteKey(SafePlayerPrefs::HashKey("HARD")); }, 7, false},
        {"value deleted", [] { Prefs::DeleteKey("HARD"); }, 7, false},
        {"untouched", [] {}, 250, false},
    };
    for (const Case& c : cases) {
        // Store and log are emptied for each case. Otherwise an error from an earlier row would
        // satisfy the log check of a later one.
        Prefs::DeleteAll();
        log.Clear();
        SafePlayerPrefs::SetInt("HARD", 250);
        c.tamper();
        EXPECT_EQ(SafePlayerPrefs::GetInt("HARD", 7), c.expected) << c.what;
        EXPECT_EQ(log.Has(Engine::LogLevel::Error, "HARD Has Been Modified"), c.logged) << c.what;
    }
    // Entries stay as they are: detection only.
    Prefs::DeleteAll();
    SafePlayerPrefs::SetInt("HARD", 250);
    Prefs::SetInt("HARD", 300);
    // Called only for its effect on the store, so the result is dropped. The mismatch neither
    // repairs nor deletes the edited 300.
    SafePlayerPrefs::GetInt("HARD", 0);
    EXPECT_EQ(Prefs::GetInt("HARD"), 300);
}

// Only the int and the typed reads report a mismatch. These two kinds give the default without a
// log entry.
TEST_F(SafePrefs, FloatAndTextMismatchesAreSilent) {
    SafePlayerPrefs::SetFloat("RATE", 2.0f);
    Prefs::SetFloat("RATE", 3.0f);
    EXPECT_EQ(SafePlayerPrefs::GetFloat("RATE", -1), -1);
    SafePlayerPrefs::SetString("NAME", "abc");
    Prefs::SetString("NAME", "abd");
    EXPECT_EQ(SafePlayerPrefs::GetString("NAME", "x"), "x");
    EXPECT_EQ(log.Failures(), 0);

    SafePlayerPrefs::SetValue("count", 12);
    // SetValue stored the text "12". The new text no longer fits the companion hash, so the typed
    // read gives 0 and, unlike GetString, logs it.
    Prefs::SetString("count", "13");
    EXPECT_EQ(SafePlayerPrefs::GetValue("count", 0), 0);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "count Has Been Modified"));
}

TEST_F(SafePrefs, DeleteRemovesBothEntries) {
    SafePlayerPrefs::SetInt("GOLD", 3);
    SafePlayerPrefs::DeleteKey("GOLD");
    EXPECT_FALSE(SafePlayerPrefs::HasKey("GOLD"));
    EXPECT_FALSE(Prefs::HasKey("GOLD"));
    // The companion is looked up in the plain store under its own key, because a check of the
    // value alone would not show one left behind.
    EXPECT_FALSE(Prefs::HasKey(SafePlayerPrefs::HashKey("GOLD")));
}

TEST_F(SafePrefs, TypedValueThatDoesNotConvertLogsAndGivesTheDefault) {
    SafePlayerPrefs::SetString("level", "high");  // guarded, but not a number
    // The hash matches here, so the guard lets the text through and the read fails only at the
    // conversion. The message quotes the stored text.
    EXPECT_EQ(SafePlayerPrefs::GetValue("level", 4), 4);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[SafePlayerPrefs] -> level: cannot convert \"high\""));
    SafePlayerPrefs::SetValue("big", 5000000000LL);
    // 5000000000 is above the int limit of 2147483647. The read gives the default rather than a
    // cut-off number such as 705032704.
    EXPECT_EQ(SafePlayerPrefs::GetValue<int>("big", -1), -1);  // out of int range
}
