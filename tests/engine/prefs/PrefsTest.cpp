/*
 * Tests the preference stores: typed entries in memory, saving to and reloading from a file,
 * recovery from damaged or half-written files, and the static Prefs front with its automatic
 * saves. Changes stay in memory until Save, so a restart is played by opening a second
 * FilePrefsStore on the same path and looking at what it finds. Files live in the fixture's
 * temporary folder, and problems the store reports are read from the captured log.
 */
#include <cmath>
#include <filesystem>
#include <limits>

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/prefs/FilePrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsAutoSave.h"
#include "support/EngineFixture.h"

using Engine::FilePrefsStore;
using Engine::Files;
using Engine::Prefs;

namespace {

class PrefsTest : public Testing::EngineFixture {
protected:
    std::string File() const { return temp.Str() + "/" + FilePrefsStore::DefaultFileName; }
    // The store behind Prefs is static and would otherwise still be in place when the next test
    // runs.
    void TearDown() override { Prefs::SetStore(nullptr); }
};

TEST_F(PrefsTest, TypedEntriesKeepTheirKind) {
    Engine::MemoryPrefsStore s;
    s.SetInt("n", 7);
    s.SetFloat("f", 2.5f);
    s.SetString("t", "abc");
    EXPECT_EQ(s.GetInt("n", -1), 7);
    EXPECT_EQ(s.GetFloat("f"), 2.5f);
    EXPECT_EQ(s.GetString("t"), "abc");
    // Read as another kind, or missing: the default.
    EXPECT_EQ(s.GetInt("f", -1), -1);
    EXPECT_EQ(s.GetString("n", "d"), "d");
    EXPECT_EQ(s.GetFloat("missing", 1.25f), 1.25f);
    // A key holds one entry of one kind: writing text replaces the number, and reading it as an
    // int falls back to the default.
    s.SetString("n", "now text");
    EXPECT_EQ(s.GetInt("n", -1), -1);
    s.DeleteKey("n");
    EXPECT_FALSE(s.HasKey("n"));
    EXPECT_TRUE(s.HasKey("t"));
    s.DeleteAll();
    EXPECT_TRUE(s.Entries().empty());
}

TEST_F(PrefsTest, SurvivesRestartExactly) {
    // Values that a careless text form would lose: the extremes, a subnormal, infinity, which JSON
    // has no number for, and negative zero. 16777217 is 2^24 + 1, which a float already rounds to
    // 16777216.
    const float floats[] = {
        0.1f, -3.4028235e38f, 1.17549435e-38f, 1e-45f, 16777217.0f, std::numeric_limits<float>::infinity(), -0.0f};
    static const char kOdd[] = "bad\xff\xfe utf8\0x";
    // The length is passed because the text contains a zero byte, where a plain C string would
    // end. It also has bytes that are not valid UTF-8, and serves as both key and value.
    const std::string odd(kOdd, sizeof kOdd - 1);
    {
        FilePrefsStore s(File());
        for (size_t i = 0; i < std::size(floats); ++i) s.SetFloat("f" + std::to_string(i), floats[i]);
        s.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        s.SetInt("min", std::numeric_limits<int>::min());
        s.SetInt("max", std::numeric_limits<int>::max());
        s.SetString("json", "{\"a\":[1,2],\"b\":\"\\u00e9\"}\n\ttab");
        s.SetString("ünï", "çödé ✓");
        s.SetString(odd, odd);
        s.SetString("empty", "");
        ASSERT_TRUE(s.Save());
        EXPECT_FALSE(s.Dirty());
    }
    FilePrefsStore r(File());  // a new run over the same file
    EXPECT_TRUE(r.SetAsidePath().empty());
    for (size_t i = 0; i < std::size(floats); ++i) {
        float got = r.GetFloat("f" + std::to_string(i), 99.0f);
        // -0.0 == 0.0 is true, so the sign needs its own check. The default 99 is none of the
        // stored values, so a lost entry shows up.
        EXPECT_EQ(std::signbit(got), std::signbit(floats[i])) << i;
        EXPECT_EQ(got, floats[i]) << i;
    }
    // NaN never equals itself, which is why it is kept out of the array.
    EXPECT_TRUE(std::isnan(r.GetFloat("nan")));
    EXPECT_EQ(r.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(r.GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(r.GetString("json"), "{\"a\":[1,2],\"b\":\"\\u00e9\"}\n\ttab");
    EXPECT_EQ(r.GetString("ünï"), "çödé ✓");
    EXPECT_EQ(r.GetString(odd), odd);
    EXPECT_TRUE(r.HasKey("empty"));
    // Seven more besides the floats: nan, min, max, json, the accented key, the odd key and empty.
    EXPECT_EQ(r.Entries().size(), std::size(floats) + 7);
}

TEST_F(PrefsTest, UnsavedChangesAreNotOnDiskAndDeletesPersist) {
    {
        FilePrefsStore s(File());
        s.SetInt("kept", 1);
        s.SetInt("gone", 2);
        ASSERT_TRUE(s.Save());
        s.DeleteKey("gone");
        s.SetInt("late", 3);  // never saved: the run "crashes"
    }
    {
        FilePrefsStore s(File());
        // Neither the delete nor the late entry was saved, and the end of the first store's scope
        // did not write them either.
        EXPECT_TRUE(s.HasKey("gone"));
        EXPECT_FALSE(s.HasKey("late"));
        s.DeleteKey("gone");
        // Entries set after DeleteAll belong to the new content, so the save keeps after and drops
        // kept.
        s.DeleteAll();
        s.SetInt("after", 4);
        ASSERT_TRUE(s.Save());
    }
    FilePrefsStore s(File());
    EXPECT_FALSE(s.HasKey("kept"));
    EXPECT_EQ(s.GetInt("after"), 4);
}

TEST_F(PrefsTest, AtomicSaveLeavesNoTempFile) {
    FilePrefsStore s(File());
    s.SetString("a", std::string(100000, 'x'));
    ASSERT_TRUE(s.Save());
    // Much shorter than the first save, so a file written over in place could keep a tail of the
    // old text.
    s.SetString("a", "short");
    ASSERT_TRUE(s.Save());
    EXPECT_FALSE(std::filesystem::exists(Files::TempNameFor(File())));
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(temp.Path())) names.push_back(e.path().filename().string());
    // Listing the whole folder also catches leftovers under a name other than the expected
    // temporary one.
    EXPECT_EQ(names, std::vector<std::string>{FilePrefsStore::DefaultFileName});
}

TEST_F(PrefsTest, StaleTempFromInterruptedSaveIsIgnored) {
    {
        FilePrefsStore s(File());
        s.SetInt("v", 1);
        ASSERT_TRUE(s.Save());
    }
    // Plays a save that stopped halfway: the good file is intact and a cut-off one lies under the
    // temporary name.
    ASSERT_TRUE(Files::WriteAllText(Files::TempNameFor(File()), "{\"format\":\"isles-dev"));
    FilePrefsStore s(File());
    EXPECT_EQ(s.GetInt("v"), 1);
    // Opening the store removes the leftover, without logging a failure.
    EXPECT_FALSE(Files::Exists(Files::TempNameFor(File())));
    EXPECT_EQ(log.Failures(), 0);
}

TEST_F(PrefsTest, CorruptFileIsSetAsideAndStartsEmpty) {
    // The texts fail at different depths: broken JSON, a wrong root, format or version, then bad
    // entries. 4294967296 is 2^32, too big for an int; 1e300 is beyond a float and 1e400 beyond a
    // double.
    const char* cases[] = {
        "",
        "{not json",
        "[1,2,3]",
        "{\"format\":\"other\",\"version\":1,\"entries\":[]}",
        "{\"format\":\"isles-device-prefs\",\"version\":2,\"entries\":[]}",
        "{\"format\":\"isles-device-prefs\",\"version\":1,\"entries\":[{\"key\":\"a\"}]}",
        "{\"format\":\"isles-device-prefs\",\"version\":1,\"entries\":[{\"key\":\"a\",\"int\":1.5}]}",
        "{\"format\":\"isles-device-prefs\",\"version\":1,\"entries\":[{\"key\":\"a\",\"int\":4294967296}]}",
        "{\"format\":\"isles-device-prefs\",\"version\":1,\"entries\":[{\"key\":\"a\",\"float\":1e300}]}",
        "{\"format\":\"isles-device-prefs\",\"version\":1,\"entries\":[{\"keyHex\":\"zz\",\"int\":1}]}",
        // Members of the wrong JSON type: a reason, never an abort.
        "{\"format\":1}",
        "{\"format\":null}",
        "{\"format\":[\"isles-device-prefs\"]}",
        "null",
        "{\"format\":\"isles-device-prefs\",\"version\":\"1\",\"entries\":[]}",
        "{\"format\":\"isles-device-prefs\",\"version\":1,\"entries\":{\"a\":1}}",
        "{\"format\":\"isles-device-prefs\",\"version\":1,\"entries\":[{\"key\":[1],\"int\":1}]}",
        "{\"format\":\"isles-device-prefs\",\"version\":1,\"entries\":[{\"key\":\"a\",\"text\":2}]}",
        "{\"format\":\"isles-device-prefs\",\"version\":1,\"entries\":[{\"key\":\"a\",\"int\":1e400}]}",
    };
    int n = 0;
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(Files::WriteAllText(File(), text));
        // Emptied for each case, so the count of exactly one error below covers this file alone.
        log.Clear();
        FilePrefsStore s(File());
        EXPECT_TRUE(s.Entries().empty());
        // Earlier set-aside files stay in the folder, so names move on: .corrupt for n = 0,
        // .corrupt-2 for n = 1, .corrupt-3 for n = 2.
        const std::string aside = File() + (n == 0 ? ".corrupt" : ".corrupt-" + std::to_string(n + 1));
        EXPECT_EQ(s.SetAsidePath(), aside);
        EXPECT_EQ(Files::ReadAllText(aside).value_or("?"), text);  // kept, never overwritten
        EXPECT_FALSE(Files::Exists(File()));
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Preferences file " + File() + " is corrupt"), 1) << log.Dump();
        // The store stays usable after a bad file, and the next save creates a good one.
        s.SetInt("fresh", 1);
        ASSERT_TRUE(s.Save());
        EXPECT_EQ(FilePrefsStore(File()).GetInt("fresh"), 1);
        Files::Delete(File());
        ++n;
    }
}

TEST_F(PrefsTest, SaveFailureKeepsEntriesAndLogs) {
    // Save does not create the missing folder. It returns false and leaves the store dirty, so the
    // changes still count as unsaved.
    FilePrefsStore s(temp.Str() + "/no-such-folder/prefs.json");
    s.SetInt("v", 5);
    EXPECT_FALSE(s.Save());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Cannot save preferences"));
    EXPECT_TRUE(s.Dirty());
    EXPECT_EQ(s.GetInt("v"), 5);
}

TEST_F(PrefsTest, FacadeAndAutoSaveOnFocusLossPauseAndQuit) {
    // Has to come before OpenDeviceStore, so that the store opens File() in the temporary folder.
    Engine::Paths::SetPersistentFolder(temp.Str());
    auto store = Prefs::OpenDeviceStore();
    Engine::PrefsAutoSave::Install();
    // Opens a new store on each call, so it reads the file and not the entries in memory; -1 means
    // nothing was saved yet.
    auto onDisk = [&] { return FilePrefsStore(File()).GetInt("k", -1); };

    Prefs::SetInt("k", 1);
    // Gaining focus must not save; only losing it does.
    runtime->SetFocus(true);
    EXPECT_EQ(onDisk(), -1);
    runtime->SetFocus(false);
    EXPECT_EQ(onDisk(), 1);
    Prefs::SetInt("k", 2);
    runtime->SetPause(true);
    EXPECT_EQ(onDisk(), 2);
    Prefs::SetInt("k", 3);
    runtime->Quit();
    EXPECT_EQ(onDisk(), 3);
    EXPECT_EQ(&Prefs::Store(), store.get());

    auto mem = std::make_shared<Engine::MemoryPrefsStore>();
    // Returns the store it replaces. From here on writes through Prefs reach mem alone, so x never
    // appears in the first store.
    auto previous = Prefs::SetStore(mem);
    EXPECT_EQ(previous, store);
    Prefs::SetFloat("x", 0.5f);
    EXPECT_EQ(mem->GetFloat("x"), 0.5f);
    EXPECT_FALSE(store->HasKey("x"));
    // The folder setting is static too, so it is put back. The test uses only EXPECT checks, so a
    // failed one cannot return before this line.
    Engine::Paths::Reset();
}

}  // namespace
