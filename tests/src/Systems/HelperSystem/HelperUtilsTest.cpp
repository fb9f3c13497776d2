// The hint engine's small lookups: the per-collider component cache and the equippable items.
#include <gtest/gtest.h>

#include "HelperFixture.h"
#include "Systems/HelperSystem/Data/HelperDetectionData.h"
#include "Systems/HelperSystem/Utils/HelperUtils.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scenes/Templates.h"

using namespace HelperTests;
using HelperSystem::Data::HelperDetectionData;
using HelperSystem::Utils::HelperUtils;

namespace {
class HelperUtilsTest : public HelperFixture {};
}  // namespace

TEST_F(HelperUtilsTest, TheDetectionCacheFindsOnTheColliderOrAParentAndRemembersMisses) {
    HelperDetectionData<HelperEventListener> cache;
    Engine::SceneObject* parent = Engine::SceneObject::Create("Holder");
    auto* held = parent->AddComponent<HelperEventListener>();
    auto* child = Engine::CreateChild(*parent, "Part")->AddComponent<Engine::BoxCollider>();
    EXPECT_EQ(cache.GetResource(child), held);
    EXPECT_EQ(cache.GetResource(nullptr), nullptr);

    auto* bare = Engine::SceneObject::Create("Bare")->AddComponent<Engine::BoxCollider>();
    EXPECT_EQ(cache.GetResource(bare), nullptr);
    bare->Owner()->AddComponent<HelperEventListener>();
    EXPECT_EQ(cache.GetResource(bare), nullptr);  // a miss is remembered

    // A cached component that was destroyed is looked up afresh, never handed out.
    runtime->DestroyImmediate(held);
    auto* again = parent->AddComponent<HelperEventListener>();
    EXPECT_EQ(cache.GetResource(child), again);
}

TEST_F(HelperUtilsTest, EquippableItemsAreWeaponsAndArmour) {
    EXPECT_TRUE(HelperUtils::CanEquip(13000007));   // a weapon (type 3)
    EXPECT_TRUE(HelperUtils::CanEquip(12000001));   // an armour (type 2)
    EXPECT_FALSE(HelperUtils::CanEquip(11010001));  // a resource
    EXPECT_EQ(HelperUtils::GetSide({static_cast<float>(HelperUtils::HALF_SCREEN_WIDTH()) + 0.5f, 0, 0}), -1);
    EXPECT_EQ(HelperUtils::GetSide({static_cast<float>(HelperUtils::HALF_SCREEN_WIDTH()), 0, 0}), 1);
}
