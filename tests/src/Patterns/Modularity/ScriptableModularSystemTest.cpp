/*
 * Checks the asset-based modules: properties looked up in a list by name and kind, a list of scene
 * objects, a condition tied to one kind of owner, and a cooldown on game time. The property tests
 * build their objects directly and need no running engine. The others use the engine fixture,
 * because they create scene objects or depend on the clock, which they either set by hand or move
 * on by running frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/Condition.h"
#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/CooldownCondition.h"
#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/EventProperty.h"
#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/FloatProperty.h"
#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/PropertyList.h"
#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/SceneObjectList.h"
#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/TriggerProperty.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace {

using namespace Patterns::Modularity::ScriptableModularSystem;

TEST(PropertyListTest, PropertiesAreFoundByNameAndKind) {
    PropertyList list;
    auto chance = list.GetProperty<FloatProperty>("Chance");
    EXPECT_EQ(chance->Name, "Chance");
    EXPECT_EQ(chance->Value(), 0.0f);
    chance->SetValue(0.3f);
    // The second request finds the entry made by the first, with the value set in between, so
    // asking for a property is also how it is created.
    EXPECT_EQ(list.GetProperty<FloatProperty>("Chance"), chance);
    EXPECT_EQ(list.Modules().size(), 1u);

    // Another kind under the same name is a second entry of that name.
    auto flag = list.GetProperty<EventProperty>("Chance");
    EXPECT_EQ(flag->Name, "Chance");
    EXPECT_EQ(list.Modules().size(), 2u);
    EXPECT_EQ(list.GetProperty<FloatProperty>("Chance")->Value(), 0.3f);

    // FirstOrCreate itself appends without naming.
    auto unnamed = list.FirstOrCreate<EventProperty>([](EventProperty* p) { return p->Name == "Missing"; });
    EXPECT_EQ(unnamed->Name, "Default");
    EXPECT_EQ(list.Modules().size(), 3u);

    // Create and Find make new, unlisted properties; Destroy does nothing.
    EXPECT_NE(list.Create<FloatProperty>(), list.Create<FloatProperty>());
    EXPECT_EQ(list.Find<FloatProperty>()->Name, "Default");
    list.Destroy<FloatProperty>();
    EXPECT_EQ(list.Modules().size(), 3u);
}

TEST(PropertyListTest, ResetStepsOfTheThreeKinds) {
    TriggerProperty trigger;
    trigger.DefaultValue = true;
    // DefaultValue alone does not change the value; it is Invoke that copies it over.
    EXPECT_FALSE(trigger.Value());
    trigger.Invoke();
    EXPECT_TRUE(trigger.Value());

    EventProperty flag;
    flag.SetValue(true);
    flag.Invoke();
    EXPECT_FALSE(flag.Value());

    FloatProperty number;
    number.SetValue(4.0f);
    number.Invoke();
    // The reset value is -1, not the 0 a new property starts with, so the two states can be told
    // apart.
    EXPECT_EQ(number.Value(), -1.0f);
}

TEST(PropertyListTest, ACopiedListOwnsCopiesOfItsProperties) {
    auto list = std::make_shared<PropertyList>("Creature");
    auto threshold = list->GetProperty<TriggerProperty>("Armed");
    threshold->DefaultValue = true;
    threshold->SetValue(true);

    auto copy = Engine::SettingsAsset::Clone(list);
    ASSERT_NE(copy, nullptr);
    auto copied = copy->GetProperty<TriggerProperty>("Armed");
    EXPECT_NE(copied, threshold);
    EXPECT_TRUE(copied->DefaultValue);
    // The source had both its default and its value set to true, but only the default is carried
    // over, so a copy starts unarmed until it is invoked.
    EXPECT_FALSE(copied->Value());  // the value is run-time state
    copied->Invoke();
    EXPECT_TRUE(threshold->Value());
    // Still one entry, so the GetProperty call above found the copied property and did not create
    // a new one.
    EXPECT_EQ(copy->Modules().size(), 1u);
}

class ScriptableAssetTest : public Testing::EngineFixture {
protected:
    // Sets the clock directly without running a frame, so the time scale plays no part in the
    // jump.
    void At(double seconds) { runtime->Time().time = seconds; }
};

TEST_F(ScriptableAssetTest, ListHandlesOfDestroyedObjectsReadEmpty) {
    SceneObjectList list;
    auto* rock = Engine::SceneObject::Create("Rock");
    list.AddModule(rock);
    list.AddModule(rock);
    // The object is listed twice and one removal takes one entry, which leaves a single one.
    list.RemoveModule(rock);
    ASSERT_EQ(list.Modules().size(), 1u);
    EXPECT_EQ(list.Get<Engine::SceneObject>(), rock);
    runtime->DestroyImmediate(rock);
    // The entry stays in the list and reads null, so code that walks the list has to expect null
    // items.
    EXPECT_EQ(list.Modules()[0], nullptr);
    EXPECT_EQ(list.Get<Engine::SceneObject>(), nullptr);
}

struct Armed : Engine::Component {};
// Active exactly while the bound owner is an Armed; an owner of another kind reads as null through
// the typed view.
struct ArmedCondition : Condition<Armed> {
    ENGINE_SETTINGS_ASSET(ArmedCondition)
    bool IsActive() override { return Entity() != nullptr; }
    void Invoke() override {}
};

TEST_F(ScriptableAssetTest, ModuleBindingTakesOwnersOfItsKindOnly) {
    auto* object = Engine::SceneObject::Create("Owner");
    auto* armed = object->AddComponent<Armed>();
    auto* other = object->AddComponent<Engine::BoxCollider>();
    ArmedCondition condition;
    condition.Initialize(armed);
    EXPECT_EQ(condition.Entity(), armed);
    // Bound to another component: the base sees it, the typed view does not.
    condition.Initialize(other);
    EXPECT_EQ(condition.SerializableCondition::Entity(), other);
    EXPECT_FALSE(condition.IsActive());
    // An owner that is no component clears the binding, and so does none.
    Engine::Object plain("Plain");
    condition.Initialize(&plain);
    EXPECT_EQ(condition.SerializableCondition::Entity(), nullptr);
    condition.Initialize(armed);
    condition.Initialize(nullptr);
    EXPECT_EQ(condition.SerializableCondition::Entity(), nullptr);
}

TEST_F(ScriptableAssetTest, CooldownRunsOnScaledGameTime) {
    CooldownCondition cooldown(1.0f);
    EXPECT_FALSE(cooldown.IsActive());  // game time 0 is not past 0
    At(0.01);
    EXPECT_TRUE(cooldown.IsActive());

    At(10.0);
    cooldown.Invoke();
    // Invoked at 10 with a length of 1, so the end is 11. The comparison is strict: 10.5 and 11.0
    // are still inactive, and 11.01 is the first case past it.
    const std::pair<double, bool> cases[] = {{10.5, false}, {11.0, false}, {11.01, true}};
    for (auto [time, active] : cases) {
        At(time);
        EXPECT_EQ(cooldown.IsActive(), active) << "at " << time;
    }

    // A paused game does not run the cooldown down.
    At(20.0);
    cooldown.Invoke();
    Engine::Time::SetScale(0.0f);
    // With the scale at 0 these frames leave game time at 20, however many there are, so the end
    // at 21 comes no closer.
    Frames(120);
    EXPECT_FALSE(cooldown.IsActive());
    Engine::Time::SetScale(1.0f);
    // Game time has to pass 21, as landing on it exactly would not be enough.
    Frames(61);
    EXPECT_TRUE(cooldown.IsActive());
}

}  // namespace
