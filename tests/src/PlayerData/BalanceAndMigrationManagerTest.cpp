/*
 * Checks how balance rows reach the models and how a data migration is run by version. A provider
 * holds rows by type; while a balance manager lives, it passes them to newly registered models,
 * through their InjectBalance contracts and into their marked fields. The JSON provider is tested
 * alone, with files in a temporary folder. A migration manager finds marked fields of registered
 * types by name prefix and gives them to a migrator. The version it reached is kept in Prefs, so
 * managers created one after another share it and the order of the Migrate calls matters.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AppRoot/ApplicationManager.h"
#include "Architecture/Common/Exceptions.h"
#include "Architecture/Core/Model/Model.h"
#include "Architecture/Core/Model/ModelManager.h"
#include "Architecture/Providers/Balance/BalanceManager.h"
#include "Architecture/Providers/Balance/JsonBalanceProvider.h"
#include "Architecture/Providers/Migration/MigrationManager.h"
#include "Architecture/Providers/Migration/Migrators/AbstractMigrator.h"
#include "Architecture/Providers/State/IDataHandler.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Files.h"
#include "engine/prefs/Prefs.h"
#include "support/EngineFixture.h"

using namespace Architecture::Providers::Balance;
using namespace Architecture::Providers::Migration;

namespace BalTest {

struct OfferRow {
    int id = 0;
    std::string name;
};
struct PlacementRow {
    int slot = 0;
};
// Has no InjectBalance contract in the model, so its rows can arrive only through the marked
// field.
struct GroupRow {
    int group = 0;
};

// Takes rows in two ways: offers by contract, groups by marked field, placements by both. The test
// can therefore check each way separately, and also a type for which there are no rows.
class OffersModel : public Architecture::Core::Model::Model,
                    public IBalanceHandler<OfferRow>,
                    public IBalanceHandler<PlacementRow> {
public:
    void InjectBalance(const std::vector<std::shared_ptr<OfferRow>>& rows) override {
        ++offerCalls;
        offers = rows;
    }
    void InjectBalance(const std::vector<std::shared_ptr<PlacementRow>>&) override { ++placementCalls; }
    // The field is given its model on construction, which is how the injector can find it from the
    // model.
    InjectBalanceAttribute<GroupRow> _offerGroup{this};
    InjectBalanceAttribute<PlacementRow> _placements{this};
    int offerCalls = 0, placementCalls = 0;
    std::vector<std::shared_ptr<OfferRow>> offers;
};

// Holds rows of some types only.
class MapProvider : public AbstractBalanceProvider<void> {
public:
    std::map<std::type_index, BalanceRows> rows;
    bool CanProvide(std::type_index type) const override { return rows.count(type) > 0; }
    // Throws std::out_of_range for a type without rows, so callers have to ask CanProvide first.
    BalanceRows GetBalance(std::type_index type) override { return rows.at(type); }
};

struct Root : AppRoot::ApplicationManager {};

// A persisted service record with a marked field, and one without.
struct MarkedRecord : Architecture::State::Providers::IDynamicData {
    // Only this field gets a migration mark in the registration below. Other is there to show that
    // a field without one is passed over.
    int Level = 0;
    int Other = 0;
};
struct CountingMigrator : IMigrator {
    std::vector<std::string> keys;
    bool CanMigrate(const IMigrationData&) override { return true; }
    void Migrate(const IMigrationData& data) override {
        // Keeps key and version together, as in "LEVEL@2", so one comparison covers both and the
        // number of calls.
        keys.push_back(data.Key() + "@" + std::to_string(data.Version()));
    }
};

}  // namespace BalTest

// The JSON provider builds rows through this registration, which ties the names in the file to the
// members.
ENGINE_TYPE_AS(BalTest_OfferRow, BalTest::OfferRow, "BalTest.OfferRow")
    .Field("id", &BalTest::OfferRow::id)
    .Field("name", &BalTest::OfferRow::name);
// The mark belongs to the field named just before it, so Level carries key LEVEL and version 2.
// The type name starts with "BalTest.", the prefix the migration test searches for.
ENGINE_TYPE_AS(BalTest_MarkedRecord, BalTest::MarkedRecord, "BalTest.MarkedRecord")
    .Implements<Architecture::State::Providers::IDynamicData>()
    .Field("Level", &BalTest::MarkedRecord::Level)
    .With(MigratedField{"LEVEL", 2})
    .Field("Other", &BalTest::MarkedRecord::Other);

using namespace BalTest;

class BalanceFixture : public Testing::EngineFixture {
protected:
    BalanceFixture() {
        root = Engine::SceneObject::Create("Root")->AddComponent<Root>();
        // SetStore returns the store used so far. It is kept and put back in the destructor, so a
        // migration version written by one test doesn't reach the next.
        previousStore = Engine::Prefs::SetStore(nullptr);
    }
    ~BalanceFixture() override { Engine::Prefs::SetStore(previousStore); }
    Root* root = nullptr;
    std::shared_ptr<Engine::PrefsStore> previousStore;
};

TEST_F(BalanceFixture, InjectorServesContractsAndMarkedFieldsOfTypesItHolds) {
    auto provider = std::make_shared<MapProvider>();
    provider->rows[typeid(OfferRow)] = {std::make_shared<OfferRow>(OfferRow{1, "a"}),
                                        std::make_shared<OfferRow>(OfferRow{2, "b"})};
    provider->rows[typeid(GroupRow)] = {std::make_shared<GroupRow>(GroupRow{7}),
                                        std::make_shared<GroupRow>(GroupRow{8}),
                                        std::make_shared<GroupRow>(GroupRow{9})};
    // Registered before the manager exists, and checked at the end to show that the manager
    // doesn't go back to earlier models.
    auto before = std::make_shared<OffersModel>();
    root->ModelManager()->AddModel(before);
    {
        // The inner block sets the manager's lifetime. Leaving it ends the service, which the
        // model added afterwards relies on.
        BalanceManager balance(*root->ModelManager(), provider);
        auto model = std::make_shared<OffersModel>();
        root->ModelManager()->AddModel(model);
        EXPECT_EQ(model->offerCalls, 1);
        EXPECT_EQ(model->placementCalls, 0) << "a type the provider lacks is skipped";
        ASSERT_EQ(model->offers.size(), 2u);
        EXPECT_EQ(model->offers[1]->name, "b");
        ASSERT_EQ(model->_offerGroup.value.size(), 3u) << "one slot per row";
        EXPECT_EQ(model->_offerGroup.value[0]->group, 7);
        EXPECT_EQ(model->_offerGroup.value[2]->group, 9);
        // The model has a field for placements, but the provider holds none, so it stays empty and
        // no error is raised.
        EXPECT_TRUE(model->_placements.value.empty());
    }
    EXPECT_EQ(before->offerCalls, 0) << "models registered before the manager are never served";
    auto after = std::make_shared<OffersModel>();
    root->ModelManager()->AddModel(after);
    EXPECT_EQ(after->offerCalls, 0) << "a released manager serves nothing";
}

TEST_F(BalanceFixture, MissingProviderIsLoggedAndModelsStillRegister) {
    // A null provider is reported in the log and not thrown, so construction goes through. Each
    // model registered later logs its own message but is still added.
    BalanceManager balance(*root->ModelManager(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception, "Null IBalanceProvider"), 1);
    auto model = std::make_shared<OffersModel>();
    root->ModelManager()->AddModel(model);
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception, "Wrong Initialized exception"), 1);
    EXPECT_EQ(root->ModelManager()->GetModel<OffersModel>(), model.get());
}

TEST_F(BalanceFixture, JsonProviderReadsOneFilePerRowType) {
    JsonBalanceProvider provider(temp.Str());
    EXPECT_EQ(provider.Folder, "GoogleImporter");
    // The provider accepts the type before any file exists, so a caller must expect an empty list
    // even after a yes.
    EXPECT_TRUE(provider.CanProvide(typeid(OfferRow)));
    EXPECT_TRUE(provider.GetBalance(typeid(OfferRow)).empty()) << "no file, no rows";
    ASSERT_TRUE(Engine::Files::CreateDirectory(temp.Str() + "/GoogleImporter"));
    // The file is named after the type without its namespace: BalTest.OfferRow is read from
    // OfferRow.json. The second row has no name, which must not stop it from loading.
    ASSERT_TRUE(
        Engine::Files::WriteAllText(temp.Str() + "/GoogleImporter/OfferRow.json", R"([{"id":4,"name":"x"},{"id":5}])"));
    auto rows = provider.GetBalance(typeid(OfferRow));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(std::static_pointer_cast<OfferRow>(rows[0])->name, "x");
    EXPECT_EQ(std::static_pointer_cast<OfferRow>(rows[1])->id, 5);
    // The same provider sees the new text, so it reads the file again on each call. Broken JSON
    // throws, unlike a missing file, which gives no rows.
    ASSERT_TRUE(Engine::Files::WriteAllText(temp.Str() + "/GoogleImporter/OfferRow.json", "{not json"));
    EXPECT_ANY_THROW(provider.GetBalance(typeid(OfferRow)));
}

TEST_F(BalanceFixture, MigrationRunsOnlyForANewerVersion) {
    auto migrator = std::make_shared<CountingMigrator>();
    // No registered type starts with this prefix, so there is nothing to hand to the migrator, yet
    // the version still moves to 1.
    MigrationManager nothingMarked("NoSuchModule.", migrator);
    EXPECT_EQ(nothingMarked.MigratedVersion(), 0);
    nothingMarked.Migrate(1);
    EXPECT_EQ(Engine::Prefs::GetInt("migrator_version_key"), 1) << "with no marked field it only stores the version";

    MigrationManager manager("BalTest.", migrator);
    // This is a new manager, but it reads the 1 stored by the previous one and therefore does
    // nothing.
    manager.Migrate(1);
    EXPECT_TRUE(migrator->keys.empty()) << "version 1 is done already";
    // Version 3 is above the stored 1, so the marked field is passed on with its own version 2,
    // and 3 is stored afterwards.
    manager.Migrate(3);
    EXPECT_EQ(migrator->keys, (std::vector<std::string>{"LEVEL@2"}));
    EXPECT_EQ(manager.MigratedVersion(), 3);

    MigrationManager stub("BalTest.", std::make_shared<Migrators::PrefsMigrator>(nullptr));
    // Version 4 is newer than the stored 3, so the run starts and the migrator throws. The version
    // is stored only after success, so it stays at 3 and the migration can be tried again.
    EXPECT_THROW(stub.Migrate(4), Architecture::NotImplementedException);
    EXPECT_EQ(stub.MigratedVersion(), 3) << "a failing migration stores no version";
}
