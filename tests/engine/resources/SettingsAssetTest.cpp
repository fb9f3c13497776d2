/*
 * Checks cloning of settings assets: the copy gets its own identity and data, keeps pointing at
 * the same referenced objects, and starts without the source's event handlers. A type that does
 * not name itself is refused with an error.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/resources/SettingsAsset.h"
#include "support/EngineFixture.h"

namespace {

struct Shared : Engine::SettingsAsset {
    ENGINE_SETTINGS_ASSET(Shared)
};

struct Settings : Engine::SettingsAsset {
    ENGINE_SETTINGS_ASSET(Settings)
    using SettingsAsset::SettingsAsset;
    float delay = 1.0f;
    std::vector<int> steps;
    std::shared_ptr<Shared> other;
    Engine::Ref<Engine::SceneObject> target;
    Engine::Event<> changed;
};
// Forgot to name itself: would be copied as a Settings.
struct Forgetful : Settings {};

using SettingsAssetTest = Testing::EngineFixture;

TEST_F(SettingsAssetTest, CloneDuplicatesDataAndKeepsReferences) {
    auto source = std::make_shared<Settings>("Jump");
    source->delay = 2.5f;
    source->steps = {1, 2};
    source->other = std::make_shared<Shared>();
    source->target = Engine::SceneObject::Create("Target");
    int calls = 0;
    source->changed.Add([&] { ++calls; });

    std::shared_ptr<Settings> copy = Engine::SettingsAsset::Clone(source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Jump(Clone)");
    EXPECT_NE(copy->GetInstanceID(), source->GetInstanceID());
    EXPECT_EQ(copy->delay, 2.5f);
    EXPECT_EQ(copy->other, source->other);
    EXPECT_EQ(copy->target, source->target);
    // Growing the copy's list must leave the source at two entries, which shows that the vector
    // was copied and not shared.
    copy->steps.push_back(3);
    EXPECT_EQ(source->steps.size(), 2u);
    copy->changed.Raise();
    EXPECT_EQ(calls, 0);

    EXPECT_EQ(Engine::SettingsAsset::Clone(std::shared_ptr<Settings>()), nullptr);
}

// Forgetful inherits the naming of Settings, so a clone would come out as a plain Settings and
// lose the derived type; the result is null instead.
TEST_F(SettingsAssetTest, AKindThatDoesNotNameItselfIsNotCutDown) {
    auto source = std::make_shared<Forgetful>();
    EXPECT_EQ(source->Clone(), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "cannot be cloned"));
}

}  // namespace
