/*
 * Runs the file helpers against real files in the fixture's temporary folder, then checks how the
 * standard folders are chosen and how application state reaches components. The path and
 * application settings are static, and the environment variables belong to the whole process, so
 * these tests depend on values being put back between them. Expected paths are built from the
 * temporary folder's name, which keeps them independent of the machine.
 */
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/io/App.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

class FilesTest : public Testing::EngineFixture {
protected:
    std::string P(const std::string& name) const { return Paths::Join(temp.Str(), name); }
};

TEST_F(FilesTest, ReadWriteDeleteRoundTrip) {
    Bytes bytes;
    // The cast wraps at 256, so i = 37 stores 259 - 256 = 3, and the pattern runs through the byte
    // values. At 70000 bytes the data is longer than 65536, so a read that ended there would come
    // back short.
    for (int i = 0; i < 70000; ++i) bytes.push_back(static_cast<std::uint8_t>(i * 7));
    ASSERT_TRUE(Files::WriteAllBytes(P("b.bin"), bytes));
    EXPECT_TRUE(Files::Exists(P("b.bin")));
    EXPECT_EQ(Files::ReadAllBytes(P("b.bin")), bytes);
    // The explicit length 3 matters: built from the bare literal, the string would end at the zero
    // byte and hold just "a".
    ASSERT_TRUE(Files::WriteAllText(P("b.bin"), std::string("a\0b", 3)));  // replaces, never appends
    EXPECT_EQ(Files::ReadAllText(P("b.bin")), std::string("a\0b", 3));
    ASSERT_TRUE(Files::WriteAtomic(P("b.bin"), "xyz", 3));
    EXPECT_EQ(Files::ReadAllText(P("b.bin")), "xyz");
    // A finished atomic write must leave no temporary file beside the target.
    EXPECT_FALSE(Files::Exists(Files::TempNameFor(P("b.bin"))));
    EXPECT_TRUE(Files::Delete(P("b.bin")));
    EXPECT_FALSE(Files::Exists(P("b.bin")));
    EXPECT_TRUE(Files::Delete(P("b.bin")));  // already gone
}

TEST_F(FilesTest, FailuresComeBackWithAReason) {
    std::string error;
    EXPECT_FALSE(Files::ReadAllBytes(P("missing"), &error));
    EXPECT_NE(error.find("Cannot open " + P("missing")), std::string::npos) << error;
    EXPECT_FALSE(Files::ReadAllText(temp.Str(), &error));
    EXPECT_NE(error.find("it is a folder"), std::string::npos) << error;
    // Exists answers for files alone; a folder needs DirectoryExists.
    EXPECT_FALSE(Files::Exists(temp.Str()));
    EXPECT_TRUE(Files::DirectoryExists(temp.Str()));
    // Neither kind of write creates missing parent folders. CreateDirectory below builds the whole
    // chain, after which the same text write succeeds.
    EXPECT_FALSE(Files::WriteAllText(P("no/such/dir/f"), "x", &error));
    EXPECT_FALSE(Files::WriteAtomic(P("no/such/dir/f"), "x", 1, &error));
    EXPECT_FALSE(Files::GetLastWriteTime(P("missing")).has_value());
    EXPECT_EQ(Files::FreeBytes(P("missing"), &error), -1);
    EXPECT_TRUE(Files::CreateDirectory(P("no/such/dir")));
    EXPECT_TRUE(Files::WriteAllText(P("no/such/dir/f"), "x"));
}

TEST_F(FilesTest, LastWriteTimeIsLocalAndFreeBytesArePositive) {
    ASSERT_TRUE(Files::WriteAllText(P("t"), "x"));
    // 2024-01-02 03:04:05 UTC
    struct timespec times[2] = {{1704164645, 0}, {1704164645, 500000000}};
    // The first entry is the access time and the second the modification time. They differ by half
    // a second, so reading the first one would show up as a mismatch.
    ASSERT_EQ(::utimensat(AT_FDCWD, P("t").c_str(), times, 0), 0);
    // Ticks are 100 ns long: the count at the Unix epoch, plus 10,000,000 for each second, plus
    // 5,000,000 for the half second.
    const Ticks utc = 621355968000000000LL + 1704164645LL * 10000000LL + 5000000LL;
    EXPECT_EQ(Files::GetLastWriteTicksUtc(P("t")), utc);
    // The offset comes from the fixture's clock rather than the machine's time zone; one hour is
    // 36,000,000,000 ticks.
    clock->SetLocalOffset(2 * 36000000000LL);  // UTC+2
    auto local = Files::GetLastWriteTime(P("t"));
    ASSERT_TRUE(local);
    EXPECT_EQ(local->Kind(), DateTimeKind::Local);
    EXPECT_EQ(local->Ticks(), utc + 2 * 36000000000LL);
    EXPECT_GT(Files::FreeBytes(temp.Str()), 0);
}

class PathsTest : public Testing::EngineFixture {
protected:
    // Undoing this in the destructor covers a failed ASSERT too, since that leaves the test body
    // early.
    ~PathsTest() override {
        Paths::Reset();
        ::unsetenv("ISLES_DATA_DIR");
    }
};

TEST_F(PathsTest, ConfigureFromOptionsEnvironmentAndExecutable) {
    // Copied into a string because the pointer from getenv may stop being valid once the
    // environment is changed.
    const std::string content = std::getenv("ISLES_CONTENT_DIR") ? std::getenv("ISLES_CONTENT_DIR") : "";
    ::setenv("ISLES_DATA_DIR", (temp.Str() + "/env-data").c_str(), 1);
    ASSERT_TRUE(Paths::Configure("", "", ""));
    EXPECT_EQ(Paths::PersistentFolder(), temp.Str() + "/env-data");
    EXPECT_TRUE(Files::DirectoryExists(temp.Str() + "/env-data"));

    // The environment variable is still set, so this shows that the argument outranks it. The
    // trailing slash is dropped, and the data folder is the parent of the chosen assets folder.
    ASSERT_TRUE(Paths::Configure(temp.Str() + "/arg-data/", temp.Str() + "/c", ""));
    EXPECT_EQ(Paths::PersistentFolder(), temp.Str() + "/arg-data");
    EXPECT_EQ(Paths::AssetsFolder(), temp.Str() + "/c");
    EXPECT_EQ(Paths::DataFolder(), temp.Str());

    // Without a content folder anywhere: "assets" beside the executable.
    Paths::Reset();
    ::unsetenv("ISLES_CONTENT_DIR");
    Files::CreateDirectory(temp.Str() + "/bin/assets");
    ASSERT_TRUE(Paths::Configure("", "", temp.Str() + "/bin/isles"));
    EXPECT_EQ(Paths::AssetsFolder(), temp.Str() + "/bin/assets");
    if (!content.empty()) ::setenv("ISLES_CONTENT_DIR", content.c_str(), 1);

    Files::WriteAllText(temp.Str() + "/file", "x");
    // A regular file already has this name, so no folder can be made there and Configure reports
    // failure.
    EXPECT_FALSE(Paths::Configure(temp.Str() + "/file", "", ""));
    EXPECT_TRUE(log.Has(LogLevel::Error, "Cannot create the persistent data folder"));
}

TEST_F(PathsTest, DefaultPersistentFolderFollowsXdg) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const std::string saved = xdg ? xdg : "";
    ::setenv("XDG_DATA_HOME", "/x/data/", 1);
    EXPECT_EQ(Paths::DefaultPersistentFolder(), "/x/data/isles");
    ::unsetenv("XDG_DATA_HOME");
    if (const char* home = std::getenv("HOME")) {
        EXPECT_EQ(Paths::DefaultPersistentFolder(), std::string(home) + "/.local/share/isles");
    }
    if (xdg) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

// Counts the losing side of each event: focus going away and pause starting, not their return.
struct QuitProbe : Component {
    int quits = 0, focusLost = 0, pauses = 0;
    void OnApplicationQuit() override { ++quits; }
    void OnApplicationFocus(bool f) override { focusLost += f ? 0 : 1; }
    void OnApplicationPause(bool p) override { pauses += p ? 1 : 0; }
};

TEST_F(PathsTest, AppFacts) {
    EXPECT_EQ(App::Version(), "0.1.0");
    App::SetVersion("1.4.2");
    EXPECT_EQ(App::Version(), "1.4.2");
    EXPECT_FALSE(App::IsRunningAsGame());
    App::SetRunningAsGame(true);
    EXPECT_TRUE(App::IsRunningAsGame());
    App::Reset();
    EXPECT_EQ(App::Version(), "0.1.0");

    auto* probe = SceneObject::Create("probe")->AddComponent<QuitProbe>();
    App::SetFocus(false);
    App::SetPause(true);
    EXPECT_FALSE(App::QuitRequested());
    App::Quit();
    // The second request must not notify components again, so the probe still counts one quit.
    App::Quit();
    EXPECT_TRUE(App::QuitRequested());
    EXPECT_EQ(probe->quits, 1);
    EXPECT_EQ(probe->focusLost, 1);
    EXPECT_EQ(probe->pauses, 1);
}

}  // namespace
