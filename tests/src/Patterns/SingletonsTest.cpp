/*
 * Runs each kind of singleton through its life: first access, a second instance, destruction, and
 * access after that. The kinds differ in what an access does when nothing is registered: search
 * the scene, create an object, load a resource or request a scene. They also differ in whether a
 * destruction ends them or only clears the reference. Components register through their creation
 * hook and leave at the end of a frame, so the order of placing, stepping a frame and checking
 * matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CommonCode/Patterns/AssetPathAttribute.h"
#include "CommonCode/Patterns/Singletons/AutoMonoSingleton.h"
#include "CommonCode/Patterns/Singletons/Portable.h"
#include "CommonCode/Patterns/Singletons/ScriptableSingleton.h"
#include "CommonCode/Patterns/Singletons/Singleton.h"
#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/SceneManager.h"
#include "engine/types/TypeRegistry.h"
#include "support/EngineFixture.h"

using namespace Patterns::Portable::Singletons;

namespace SingleTest {
// Each manager is its own type, so the static state behind one does not touch the others.
struct ReplaceManager : SingletonMono<ReplaceManager> {};
struct CopyDieManager : SingletonMono<CopyDieManager> {};
struct QuietManager : SingletonMono<QuietManager> {};
struct AutoManager : AutoMonoSingleton<AutoManager> {
    // Counts calls of the release hook, so a test can tell that the surviving instance was not
    // released.
    int released = 0;
    void OnReleaseResource() override { ++released; }
};
struct KeptAuto : AutoMonoSingleton<KeptAuto> {
    bool DontDestroy() const override { return true; }
};
struct Hud : Portable<Hud> {};
// A plain class without a base, which Singleton can wrap from outside.
struct Counter {
    int value = 0;
};
struct GameSettings : ScriptableSingleton<GameSettings> {
    explicit GameSettings(std::string n = {}) : ScriptableSingleton(std::move(n)) {}
};
struct PathSettings : ScriptableSingleton<PathSettings> {
    explicit PathSettings(std::string n = {}) : ScriptableSingleton(std::move(n)) {}
};
}  // namespace SingleTest

// The attribute joins the folder and the class name, giving "Configs/PathSettings" as the path for
// the second load.
ENGINE_TYPE_AS(SingleTestPathSettings, SingleTest::PathSettings, "SingleTest.PathSettings")
    .Attribute(SciptableObjects::AssetPathAttribute(typeid(SingleTest::PathSettings), "Configs"));
// Registered without an asset path, so this class can only be found by its name.
ENGINE_TYPE_AS(SingleTestGameSettings, SingleTest::GameSettings, "SingleTest.GameSettings");
ENGINE_TYPE_AS(SingleTestHud, SingleTest::Hud, "SingleTest.Hud");

using namespace SingleTest;

class SingletonsFixture : public Testing::EngineFixture {
protected:
    template <class T>
    T* Place(const std::string& name, bool singleton = true, bool dontDestroy = false) {
        Engine::Runtime::Batch batch(*runtime);  // fields are set before the creation hook, as a scene would
        // The batch ends when Place returns, so the creation hook has run, with the flags below in
        // place, before the caller makes its checks.
        auto* c = Engine::SceneObject::Create(name)->AddComponent<T>();
        c->Singleton = singleton;
        c->DontDestroy = dontDestroy;
        return c;
    }
};

TEST_F(SingletonsFixture, NewerSceneSingletonReplacesTheOlder) {
    Engine::Ref<ReplaceManager> first = Place<ReplaceManager>("First");
    // Asks to be kept across loads, which the check below shows is not honoured when it replaces
    // an older instance.
    auto* second = Place<ReplaceManager>("Second", true, true);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "[ReplaceManager] Multiple Singletons!"));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "[ReplaceManager] Singleton: Set New!"));
    EXPECT_FALSE(second->Owner()->KeepAcrossLoads()) << "the replacing path does not keep the newcomer";
    EXPECT_EQ(ReplaceManager::Instance(), second);
    Frame();  // the old component goes at the end of the frame
    EXPECT_FALSE(first);
    // The older component clears the shared reference as it goes, although that already pointed at
    // the newcomer. Instance() recovers by a search.
    EXPECT_FALSE(ReplaceManager::HasInstance()) << "any destruction clears the reference";
    EXPECT_EQ(ReplaceManager::Instance(), second) << "found again by searching";
}

TEST_F(SingletonsFixture, CopyConfiguredToDieDestroysItself) {
    auto* first = Place<CopyDieManager>("First");
    // With the flag clear and another instance registered, the newcomer destroys itself and not
    // the older one.
    Engine::Ref<CopyDieManager> copy = Place<CopyDieManager>("Copy", false);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "[CopyDieManager] Multiple Singletons!"));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "[CopyDieManager] Singleton: Copy Die !"));
    Frame();
    EXPECT_FALSE(copy);
    // The copy's destruction clears the reference here too, even though the first was the
    // registered one.
    EXPECT_FALSE(CopyDieManager::HasInstance());
    EXPECT_EQ(CopyDieManager::Instance(), first);

    // No other instance exists, so this one is not destroyed; it just stays unregistered until a
    // search finds it.
    auto* quiet = Place<QuietManager>("Quiet", false);
    EXPECT_FALSE(QuietManager::HasInstance()) << "a clear flag never registers";
    EXPECT_EQ(QuietManager::Instance(), quiet);
}

TEST_F(SingletonsFixture, AutoSingletonIsCreatedOnceAndNotAfterItsDestruction) {
    auto* a = AutoManager::Instance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Owner()->Name(), "~AutoManager");
    EXPECT_EQ(AutoManager::Instance(), a);
    EXPECT_FALSE(a->Owner()->KeepAcrossLoads());

    // Destruction marks the class, and from then on Instance() answers null and makes no new
    // object.
    runtime->DestroyImmediate(a->Owner());
    EXPECT_EQ(AutoManager::Instance(), nullptr);
    EXPECT_EQ(runtime->FindObject("~AutoManager"), nullptr) << "nothing created after a destruction";

    // The mark stops automatic creation only. A component placed by hand still registers and is
    // returned.
    auto* placed = Engine::SceneObject::Create("Placed")->AddComponent<AutoManager>();
    EXPECT_EQ(AutoManager::Instance(), placed);
    // Unlike the scene singleton above, the newer one gives way here.
    Engine::Ref<AutoManager> copy = Engine::SceneObject::Create("Copy")->AddComponent<AutoManager>();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "Instance Destroy:  AutoManager"));
    Frame();
    EXPECT_FALSE(copy);
    EXPECT_EQ(AutoManager::Instance(), placed) << "the registered one stays";
    EXPECT_TRUE(AutoManager::IsDestroyed()) << "the copy's destruction marks the class";
    EXPECT_EQ(placed->released, 0);

    // The destruction mark belongs to AutoManager, so this other type can still be created on
    // first access.
    EXPECT_TRUE(KeptAuto::Instance()->Owner()->KeepAcrossLoads());
}

TEST_F(SingletonsFixture, PlainSingletonCreatedOncePerRun) {
    Counter* c = Singleton<Counter>::Instance();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Singleton<Counter>::Instance(), c);
    Singleton<Counter>::Destroy();
    // After Destroy the access alone does not create a new object; that takes an explicit
    // CreateInstance.
    EXPECT_EQ(Singleton<Counter>::Instance(), nullptr);
    Singleton<Counter>::CreateInstance();
    EXPECT_NE(Singleton<Counter>::Instance(), nullptr);
}

TEST_F(SingletonsFixture, ScriptableSingletonByNameThenByAssetPath) {
    Engine::Resources resources;
    // A failed load is not remembered, since the access after the resource is added succeeds.
    EXPECT_EQ(GameSettings::Instance(), nullptr);
    EXPECT_EQ(GameSettings::GetAssetPath(), "") << "no attribute: no second load";
    auto byName = std::make_shared<GameSettings>("Game");
    resources.Add<GameSettings>("GameSettings", byName);
    EXPECT_EQ(GameSettings::Instance(), byName.get());

    EXPECT_EQ(PathSettings::GetAssetPath(), "Configs/PathSettings");
    auto byPath = std::make_shared<PathSettings>("Path");
    resources.Add<PathSettings>("Configs/PathSettings", byPath);
    // Nothing is stored under the plain name "PathSettings", so the load by name fails and the
    // asset path is used.
    EXPECT_EQ(PathSettings::Instance(), byPath.get());
    resources.Remove<PathSettings>("Configs/PathSettings");
    // Resources gave up its reference a line earlier and this drops the last one. The singleton
    // then reports no instance, so it does not own the asset.
    byPath.reset();
    EXPECT_FALSE(PathSettings::HasInstance());
    EXPECT_EQ(PathSettings::Instance(), nullptr);

    SciptableObjects::AssetPathAttribute keep(typeid(GameSettings), "");
    EXPECT_EQ(keep.ResourcesPath(), "Singletons/GameSettings");
    EXPECT_EQ(SciptableObjects::ScriptableObjectExtension::GetAssetPathAttribute(typeid(Counter)), nullptr);
}

// Takes one Portable through its states in order: empty, loading, present and destroyed.
TEST_F(SingletonsFixture, PortableLoadsItsSceneAndEndsWhenItsObjectGoes) {
    Engine::SceneManager scenes(*runtime);
    scenes.AddScene("HudScene", [](Engine::Scene&) { Engine::SceneObject::Create("Hud")->AddComponent<Hud>(); });
    // The scene name must be set before the first access, which uses it for the request.
    Hud::SetName("HudScene");
    const char* loading = "[SceneLoader] Instance Loading Scene : HudScene";

    // empty -> loading: the scene is requested once, nothing is answered until it has loaded
    EXPECT_FALSE(Hud::HasInstance());
    EXPECT_EQ(Hud::Instance(), nullptr);
    // The second call finds the load under way and must not request the scene again, hence one
    // warning for two calls.
    EXPECT_EQ(Hud::Instance(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, loading), 1);
    // -> present
    Frame();
    EXPECT_TRUE(scenes.IsLoaded("HudScene"));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "[SceneLoader] Instance Loading Scene Finished!"));
    Hud* hud = Hud::Instance();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->Owner()->GetScene()->Name(), "HudScene");
    EXPECT_FALSE(Hud::IsDestroyed());
    // -> quitting: its object went; nothing is loaded again
    runtime->DestroyImmediate(hud->Owner());
    EXPECT_TRUE(Hud::IsDestroyed());
    EXPECT_EQ(Hud::Instance(), nullptr);
    // The text begins with the registered type name, including its namespace, and not with the
    // bare class name.
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info,
                        "SingleTest.Hud [Singleton] is already destroyed. Please check HasInstance first before "
                        "accessing instance in destructor."));
    // Still the single request from the start, so the access after destruction did not load the
    // scene again.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, loading), 1);
}

TEST_F(SingletonsFixture, PortableWithASceneNotInTheBuildListAsksAgainLater) {
    Engine::SceneManager scenes(*runtime);
    Hud::SetName("Nowhere");
    // An unknown scene is not requested and the class does not enter the loading state, so a later
    // access can try again.
    EXPECT_EQ(Hud::Instance(), nullptr);
    EXPECT_FALSE(log.Has(Engine::LogLevel::Warning, "[SceneLoader] Instance Loading Scene : Nowhere"));
    scenes.AddScene("Nowhere", [](Engine::Scene&) { Engine::SceneObject::Create("Hud")->AddComponent<Hud>(); });
    // The scene is known now, so this call requests it but still answers null; the frame below
    // completes the load.
    EXPECT_EQ(Hud::Instance(), nullptr);
    Frame();
    EXPECT_NE(Hud::Instance(), nullptr);
    runtime->Quit();  // the application-quit hook ends it as well
    EXPECT_TRUE(Hud::IsDestroyed());
}
