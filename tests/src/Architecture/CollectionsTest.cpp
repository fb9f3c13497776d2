/*
 * Exercises how a ResourcesManager finds collections, and how prefab, settings and resource-folder
 * collections answer lookups by name or by type. A plain collection is handed to AddCollection or
 * found in the built-in resources, while a PrefabsCollection component registers with the root's
 * manager as it is created. Lookups return raw pointers, with null for a miss, and some of them
 * also write to the fixture's log. That log keeps growing through a test, so the counts below
 * include earlier lookups unless log.Clear() has run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AppRoot/ApplicationManager.h"
#include "Architecture/Providers/ResourcesProvider/PrefabsCollection.h"
#include "Architecture/Providers/ResourcesProvider/ResourcesAssetsCollection.h"
#include "Architecture/Providers/ResourcesProvider/ResourcesManager.h"
#include "Architecture/Providers/Settings/SettingsCollection.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "support/EngineFixture.h"

using Architecture::Providers::ResourcesProvider::PrefabsCollection;
using Architecture::Providers::ResourcesProvider::ResourcesAssetsCollection;
using Architecture::Providers::ResourcesProvider::ResourcesManager;
using Game::GameSetups::ScriptableSettings;
using Game::GameSetups::SettingsCollection;

namespace CollTest {
struct AudioSettings : ScriptableSettings {
    explicit AudioSettings(std::string n) : ScriptableSettings(std::move(n)) {}
};
struct VideoSettings : ScriptableSettings {
    explicit VideoSettings(std::string n) : ScriptableSettings(std::move(n)) {}
};
class Root : public AppRoot::ApplicationManager {};
}  // namespace CollTest
using namespace CollTest;

class CollectionsFixture : public Testing::EngineFixture {
protected:
    ResourcesManager manager;
    Engine::Resources resources;
};

TEST_F(CollectionsFixture, GetCollectionCallbackRunsForLaterRegistrations) {
    std::vector<SettingsCollection*> seen;
    // A null result from the callback form does not mean a miss: the same call further down also
    // returns null although First is registered by then. The answer comes through the callback
    // alone.
    EXPECT_EQ(manager.GetCollection<SettingsCollection>([&](SettingsCollection* c) { seen.push_back(c); }), nullptr);
    EXPECT_TRUE(seen.empty()) << "nothing registered and nothing in the resources";

    auto first = std::make_shared<SettingsCollection>("First");
    manager.AddCollection(first);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], first.get());

    std::vector<SettingsCollection*> second;
    EXPECT_EQ(manager.GetCollection<SettingsCollection>([&](SettingsCollection* c) { second.push_back(c); }), nullptr);
    EXPECT_EQ(second, (std::vector<SettingsCollection*>{first.get()})) << "called at once with the registered one";
    // Both callbacks stay attached after their first run, so this second registration takes each
    // vector from one entry to two.
    manager.AddCollection(first);  // twice: listed twice, raised twice
    EXPECT_EQ(manager.Collections().size(), 2u);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(second.size(), 2u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Add Collection First"), 2);
}

TEST_F(CollectionsFixture, GetCollectionFallsBackToBuiltInResourcesBySimpleName) {
    auto stored = std::make_shared<SettingsCollection>("FromResources");
    // The key is the simple name of the collection type. The collection's own name, FromResources,
    // plays no part in the lookup.
    resources.Add<SettingsCollection>("SettingsCollection", stored);
    EXPECT_EQ(manager.GetCollection<SettingsCollection>(), stored.get());
    EXPECT_TRUE(manager.Collections().empty()) << "a loaded collection is not registered";
}

TEST_F(CollectionsFixture, DestroyedSceneCollectionCountsAsAbsent) {
    // The root has to exist before the prefabs component, because the component registers with the
    // root's manager while it is being added.
    auto* root = Engine::SceneObject::Create("Root")->AddComponent<Root>();
    auto* obj = Engine::SceneObject::Create("Prefabs");
    auto* prefabs = obj->AddComponent<PrefabsCollection>();
    auto* rm = root->ResourcesManager();
    EXPECT_EQ(rm->GetCollection<PrefabsCollection>(), prefabs) << "registered in its creation hook";
    runtime->DestroyImmediate(obj);
    EXPECT_EQ(rm->GetCollection<PrefabsCollection>(), nullptr);
}

TEST_F(CollectionsFixture, SceneCollectionLookupsAndTheirLogs) {
    auto* obj = Engine::SceneObject::Create("Prefabs");
    auto* prefabs = obj->AddComponent<PrefabsCollection>();
    auto* tree = Engine::SceneObject::Create("Tree");
    auto* treeTwin = Engine::SceneObject::Create("Tree");
    auto* gone = Engine::SceneObject::Create("Gone");
    // The destroyed object sits between two objects of the same name. The match is in slot 0 and
    // the dead entry in slot 1, so the single "Null Object" record shows that the scan does not
    // stop checking at the match.
    prefabs->assetsList = {tree, gone, treeTwin};
    runtime->DestroyImmediate(gone);

    EXPECT_EQ(prefabs->GetObjectInternal("Tree"), tree) << "first in array order wins";
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception, "Null Object"), 1) << "an empty slot logs even on a hit";
    EXPECT_EQ(prefabs->GetObjectInternal("tree"), nullptr) << "names are case-sensitive";
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "Null prefab: tree"));
    log.Clear();
    // An empty name is reported at Exception level instead of the Warning given for an unknown
    // name, but it is only logged: the call still returns null.
    EXPECT_EQ(prefabs->GetObjectInternal(""), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Exception, "[MonoAssetsCollection]::GetPrefab::No Prefab "));

    auto* p1 = prefabs->GetObject("Rock");
    auto* p2 = prefabs->GetObject("Rock");
    ASSERT_NE(p1, nullptr);
    EXPECT_NE(p1, p2) << "a new placeholder on every miss";
    EXPECT_EQ(p1->Name(), "~Rock");
    EXPECT_EQ(prefabs->GetObject<Engine::SceneObject>(), tree);
}

TEST_F(CollectionsFixture, SettingsAndResourceCollectionLookups) {
    SettingsCollection settings;
    auto a1 = std::make_shared<AudioSettings>("Audio");
    auto a2 = std::make_shared<AudioSettings>("Audio2");
    // Video comes first so that the lookup by type has to pass over an entry of another type, and
    // a1 precedes a2 so that the first match is the expected one.
    settings.SettingsList() = {std::make_shared<VideoSettings>("Video"), a1, a2};
    EXPECT_EQ(settings.GetSettings<AudioSettings>(), a1.get());
    EXPECT_EQ(settings.GetObject("Audio2"), a2.get());
    EXPECT_EQ(settings.GetObject("Missing"), nullptr);
    // A miss in a settings collection is silent, whereas prefab and resource collections log a
    // warning for it.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
    EXPECT_EQ(settings.GetObject(""), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception, "]::Find::Null Or Empty objectName"), 1);
    SettingsCollection empty;
    EXPECT_EQ(empty.GetSettings<AudioSettings>(), nullptr);

    resources.Add<AudioSettings>("Sounds/Main", std::make_shared<AudioSettings>("Main"));
    ResourcesAssetsCollection<AudioSettings> fromResources("Sounds");
    ASSERT_NE(fromResources.GetObject("Main"), nullptr);
    // Called for its side effect: the assertion above was the first hit and this is the second,
    // which gives the two entries expected next. Entries is therefore a record of hits and not a
    // set of distinct assets.
    fromResources.GetObject("Main");
    EXPECT_EQ(fromResources.Entries().size(), 2u) << "every hit appends again";
    EXPECT_EQ(fromResources.GetObject("None"), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "[PrefabsManager]::Null prefab: None"));
}
