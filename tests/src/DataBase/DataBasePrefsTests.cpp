/*
 * Checks the key-value store that keeps settings as text rows in a SQLite table: the exact text
 * for each type, reading it back, replacing and deleting keys, and the answers for unreadable or
 * absent ones. Most tests share one store over one service and look at the rows through that
 * service, beside the store's own getters. Durability is checked by counting rows in the file
 * after a commit.
 */
#include <gtest/gtest.h>

#include <locale>

#include "CommonCode/Packages/SQLiteDatabase/DataBasePrefs.h"
#include "DataBaseTestRows.h"
#include "engine/io/Files.h"

using namespace DataBaseTests;
using Engine::LogLevel;
using Packages::SQLiteDatabase::DataService;
using Packages::SQLiteDatabase::DatabasePrefs::DataBasePrefs;
using Packages::SQLiteDatabase::DatabasePrefs::UltimateKeyValue;

namespace {

// A locale that would write 1.5 as "1,5" and 1234567 as "1.234.567", so any conversion that
// followed the global locale would show in the stored text.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

class PrefsTest : public DataFixture {
protected:
    // Has to be declared before prefs, since members are initialised in this order and the store
    // is built from the service.
    std::shared_ptr<DataService> service = std::make_shared<DataService>("slot.db");
    DataBasePrefs prefs{service};
    // The raw text of a key, read past the store's parsing; an absent key gives nullopt, which
    // differs from an empty value.
    std::optional<std::string> Stored(const std::string& key) {
        for (auto& r : *service->Table<UltimateKeyValue>())
            if (r->Key == key) return r->Value;
        return std::nullopt;
    }
};

TEST_F(PrefsTest, ValueTextsAreInvariantUnderACommaDecimalLocale) {
    // The locale object takes ownership of the facet, so the bare new needs no delete. The
    // previous global locale is kept because the change affects the whole process.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    struct Case {
        const char* key;
        std::function<void()> write;
        const char* text;
    } cases[] = {
        {"IsLaunched", [&] { prefs.WriteKey("IsLaunched", true); }, "True"},
        {"Off", [&] { prefs.WriteKey("Off", false); }, "False"},
        {"Half", [&] { prefs.WriteKey("Half", 1.5f); }, "1.5"},
        {"Tenth", [&] { prefs.WriteKey("Tenth", 0.1f); }, "0.1"},
        {"Big", [&] { prefs.WriteKey("Big", 1234567.0); }, "1234567"},
        {"Tiny", [&] { prefs.WriteKey("Tiny", 0.00001); }, "1E-05"},
        {"Huge", [&] { prefs.WriteKey("Huge", 1e15); }, "1E+15"},
        {"Neg", [&] { prefs.WriteKey("Neg", -42); }, "-42"},
        {"Long", [&] { prefs.WriteKey("Long", std::int64_t{1} << 40); }, "1099511627776"},
        {"Text", [&] { prefs.WriteKey("Text", std::string("a,b")); }, "a,b"},
        {"Date", [&] { prefs.WriteKey("Date", Engine::DateTime(2024, 3, 9, 7, 5, 4)); }, "03/09/2024 07:05:04"},
    };
    // Writes happen here, inside the loop, and thus under the comma locale; the reads that follow
    // run under it too, so both directions are covered.
    for (auto& c : cases) {
        c.write();
        EXPECT_EQ(Stored(c.key), c.text) << c.key;
    }
    EXPECT_TRUE(prefs.GetKey<bool>("IsLaunched"));
    EXPECT_EQ(prefs.GetKey<float>("Half"), 1.5f);
    EXPECT_EQ(prefs.GetKey<float>("Tenth"), 0.1f);
    EXPECT_EQ(prefs.GetKey<double>("Tiny"), 0.00001);
    EXPECT_EQ(prefs.GetKey<int>("Neg"), -42);
    EXPECT_EQ(prefs.GetKey<std::int64_t>("Long"), std::int64_t{1} << 40);
    EXPECT_EQ(prefs.GetKey<std::string>("Text"), "a,b");
    EXPECT_EQ(prefs.GetKey<Engine::DateTime>("Date"), Engine::DateTime(2024, 3, 9, 7, 5, 4));
    std::locale::global(previous);
    EXPECT_EQ(log.Failures(), 0) << log.Dump();
}

TEST_F(PrefsTest, WritingAKeyTwiceKeepsOneRowAtTheEnd) {
    prefs.WriteKey("A", 1);
    prefs.WriteKey("B", 2);
    prefs.WriteKey("A", 3);
    auto t = service->Table<UltimateKeyValue>();
    // Writing 1 to A, 2 to B and 3 to A leaves B, then A with 3: the old row is replaced by one at
    // the end, not updated in place.
    ASSERT_EQ(t->size(), 2u);
    EXPECT_EQ(t->back()->ToString(), "Key: A Value: 3");
    EXPECT_EQ(service->Table(typeid(UltimateKeyValue)).size(), 2u);
}

TEST_F(PrefsTest, UnreadableAndMissingKeysLogAndGiveTheDefault) {
    prefs.WriteKey("Name", std::string("abc"));
    // A null is stored as empty text, which is why the message below has two spaces between
    // "value" and "int".
    prefs.WriteKey("Empty", nullptr);
    EXPECT_EQ(prefs.GetKey<float>("Name"), 0.0f);
    EXPECT_TRUE(log.Has(LogLevel::Exception, "ParseError: key Name value abc float"));
    EXPECT_EQ(prefs.GetKey<int>("Empty"), 0);
    EXPECT_TRUE(log.Has(LogLevel::Exception, "ParseError: key Empty value  int"));
    EXPECT_EQ(prefs.GetKey<std::string>("Missing"), "");
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Data not found Missing"));
    EXPECT_FALSE(prefs.HasKey("Missing"));
    EXPECT_FALSE(prefs.HasKey("name"));  // keys are case-sensitive
    EXPECT_TRUE(prefs.HasKey("Name"));
    // Starts at 9, and b below at true, to show that a failed try overwrites the output with the
    // type's default instead of leaving it alone.
    float f = 9;
    EXPECT_FALSE(prefs.TryGetKey("Name", f));
    EXPECT_EQ(f, 0.0f);
    bool b = true;
    EXPECT_FALSE(prefs.TryGetKey("Missing", b));
    EXPECT_FALSE(b);
    // The one message comes from GetKey on the absent key; HasKey and TryGetKey add none.
    EXPECT_EQ(log.Count("Data not found"), 1);  // the try form logs nothing
}

TEST_F(PrefsTest, DeleteKeyRemovesTheRowAndIsDurableAfterCommit) {
    prefs.WriteKey("A", 1);
    prefs.WriteKey("B", 2);
    service->CommitTransactions();
    prefs.DeleteKey("A");
    // Deleting an absent key has no effect, so the later count of 1 is B alone.
    prefs.DeleteKey("Nothing");
    EXPECT_FALSE(prefs.HasKey("A"));
    service->CommitTransactions();
    EXPECT_EQ(CountInFile("UltimateKeyValue", "slot.db"), 1);
}

// Uses the base fixture directly, because PrefsTest would already supply a service.
TEST_F(DataFixture, StoreWithoutAServiceOpensPrefsDatabase) {
    {
        // The inner block ends the store's life before the file is opened again for counting; the
        // row is committed first and does not depend on closing.
        DataBasePrefs own;
        EXPECT_EQ(own.DataService()->FilePath(), temp.Str() + "/PrefsDatabase");
        own.WriteKey("K", 1);
        own.DataService()->CommitTransactions();
    }
    EXPECT_TRUE(Engine::Files::Exists(temp.Str() + "/PrefsDatabase"));
    EXPECT_EQ(CountInFile("UltimateKeyValue", "PrefsDatabase"), 1);
}

}  // namespace
