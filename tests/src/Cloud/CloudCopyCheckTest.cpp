/*
 * Checks which cloud copies may become slot databases on the device and what an upload contains,
 * driving CloudLoaderController and its loader over a FakeCloud. Initializing the controller
 * fetches the stored copies; those that pass wait in ReceivedData until ApplyFetchedData writes
 * them, while WriteData sends bytes through the same check at once. Other tests make the final
 * rename fail and upload while a transaction is open. The rename hook, save id, commit event and
 * data folder are static, so the fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "CloudTestSupport.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Packages/Cloud/CloudCopyCheck.h"
#include "Packages/Cloud/CloudLoaderController.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "support/EngineFixture.h"

using namespace CloudTests;
using Game::DataBase::DataBaseManager;
using Packages::Cloud::CloudCopyCheck;
using Packages::Cloud::CloudLoaderController;
using Patterns::SaveSystems::SaveController;

namespace {

// The same string is the key in the cloud and the file name on the device.
std::string SlotFile(int slot) { return DataBaseManager::GetGameDataBaseName(slot); }

class CloudCopyTest : public Testing::EngineFixture {
protected:
    CloudCopyTest() {
        EXPECT_TRUE(Engine::Files::CreateDirectory(device));
        Engine::Paths::SetPersistentFolder(device);
    }
    ~CloudCopyTest() override {
        CloudCopyCheck::SetRename(nullptr);
        // The scene objects go first, while the save id source and the data folder they were set
        // up with are still in place.
        runtime.reset();
        DataBaseManager::SetSaveIdSource(nullptr);
        DataBaseManager::OnDatabaseCommitted().Clear();
        SaveController::SetGlobalSaveId(SaveController::NoSaveId);
        Engine::Paths::Reset();
    }
    CloudLoaderController* Start() {
        auto* controller = Engine::SceneObject::Create("CloudLoader")->AddComponent<CloudLoaderController>();
        // The cloud must be set before Initialize, which already starts the fetch.
        controller->SetBehaviour(cloud);
        controller->Initialize();
        return controller;
    }
    std::set<std::string> DeviceFiles() {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(device)) names.insert(entry.path().filename());
        return names;
    }
    // Another game's database: sound, without the slot tables.
    Bytes OtherSchema() {
        const std::string path = temp.Str() + "/other.db";
        // One test calls this twice. Without the delete, the second create table would meet the
        // Scores table from the first call.
        Engine::Files::Delete(path);
        {
            // The inner scope ends the connection before the file is read back as bytes.
            Engine::Sql::SQLiteConnection db(path);
            db.Execute("create table Scores (Name text, Points integer)");
            db.Execute("insert into Scores values ('a', 1)");
        }
        return Engine::Files::ReadAllBytes(path).value_or(Bytes{});
    }

    // A folder of its own below temp: the sample and scratch databases lie beside it, so
    // DeviceFiles lists only what the loader put there.
    std::string device = temp.Str() + "/device";
    std::shared_ptr<FakeCloud> cloud = std::make_shared<FakeCloud>();
    Bytes good = SlotBytes(temp.Str() + "/good.db", "good");
};

}  // namespace

// Slot 1 has the right size but no SQLite content, slot 2 is cut in half, slot 3 is a sound
// database with the wrong tables and slot 4 is usable. Each refused copy logs one error and does
// not hold back the good one.
TEST_F(CloudCopyTest, OnlyAUsableSlotDatabaseIsOfferedAndWritten) {
    Bytes notSqlite(good.size(), 'x');
    Bytes truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    // A SQLite file opens with a 16-byte signature, so this copy has the signature and nothing
    // behind it. A look at the prefix alone would accept it.
    Bytes headerOnly(good.begin(), good.begin() + 16);
    const std::map<int, Bytes> copies = {{1, notSqlite}, {2, truncated}, {3, OtherSchema()}, {4, good}};
    for (const auto& [slot, bytes] : copies) cloud->stored[SlotFile(slot)] = bytes;
    auto* controller = Start();
    ASSERT_EQ(controller->Loader()->ReceivedData().size(), 1u) << "only the good copy waits";
    EXPECT_EQ(controller->Loader()->ReceivedData().count(SlotFile(4)), 1u);
    for (int slot : {1, 2, 3})
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "The cloud copy " + SlotFile(slot)), 1) << slot;
    controller->ApplyFetchedData();
    EXPECT_EQ(DeviceFiles(), (std::set<std::string>{SlotFile(4)})) << "no scratch or temporary file is left";
    EXPECT_EQ(KeyIn(Engine::Files::ReadAllBytes(device + "/" + SlotFile(4)).value_or(Bytes{}), temp.Str() + "/k.db",
                    "Marker"),
              "good");

    // Written directly (a load that is not a fetch), the same copies meet the same check.
    for (const Bytes& bytes : {notSqlite, truncated, headerOnly, OtherSchema()}) {
        // Slot 1 has no file at this point, so one found afterwards could only come from a refused
        // copy.
        controller->Loader()->WriteData(SlotFile(1), bytes);
        EXPECT_FALSE(Engine::Files::Exists(device + "/" + SlotFile(1)));
    }
    EXPECT_EQ(DeviceFiles().size(), 1u);
}

// The new bytes are usable, so they get past the check and the rename is the step that fails. The
// old file must keep its exact bytes, and the success line must not be logged.
TEST_F(CloudCopyTest, AFailingRenameLeavesTheTargetAndNoTemporaryFile) {
    const Bytes old = SlotBytes(temp.Str() + "/old.db", "old");
    ASSERT_TRUE(Engine::Files::WriteAllBytes(device + "/" + SlotFile(2), old));
    auto* controller = Start();
    CloudCopyCheck::SetRename([](const std::string&, const std::string&, std::string& error) {
        error = "injected rename failure";
        return false;
    });
    controller->Loader()->WriteData(SlotFile(2), good);
    EXPECT_EQ(Engine::Files::ReadAllBytes(device + "/" + SlotFile(2)).value_or(Bytes{}), old);
    EXPECT_EQ(DeviceFiles(), (std::set<std::string>{SlotFile(2)}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "injected rename failure"));
    EXPECT_FALSE(log.Has("[CloudSavesLoader] Fetched data written."));
}

TEST_F(CloudCopyTest, AnUploadDuringAnOpenWriteHoldsTheLastCommittedRows) {
    DataBaseManager::SetSaveIdSource([] { return 3; });
    // Both ids are 3 before the manager is created, so the open database and the slot chosen for
    // upload are the same.
    SaveController::SetGlobalSaveId(3);
    Engine::SceneObject::Create("~DataBaseManager")->AddComponent<DataBaseManager>();
    auto prefs = DataBaseManager::DataBasePrefs();
    ASSERT_TRUE(prefs);
    prefs->WriteKey<std::string>("Marker", "committed");
    // Committed before the controller exists, because a running controller uploads on each commit
    // and the count of one save below would be off.
    DataBaseManager::Instance()->CommitDatabase();
    auto* controller = Start();
    prefs->WriteKey<std::string>("Marker", "uncommitted");
    // Confirms that the second value is still uncommitted; otherwise the upload would have nothing
    // to leave out.
    ASSERT_TRUE(DataBaseManager::GameDataBase()->IsInTransaction());
    controller->SaveOnDatabaseFree();
    ASSERT_EQ(cloud->saves.size(), 1u);
    EXPECT_EQ(cloud->saves[0].first, SlotFile(3));
    EXPECT_EQ(KeyIn(cloud->saves[0].second, temp.Str() + "/k.db", "Marker"), "committed");
    // Problem returns an empty text for a usable copy, so the uploaded bytes would also be
    // accepted on the way back.
    EXPECT_TRUE(CloudCopyCheck::Problem(cloud->saves[0].second, temp.Str() + "/c.db").empty())
        << "the upload is a usable slot database";
}
