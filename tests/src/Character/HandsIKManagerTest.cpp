// The hands IK pass: the weights it reads from the animator and gives the default hands and the
// weapon pose, which hands run, the pair chosen by attack type, and its set-up operations.
#include <gtest/gtest.h>

#include <vector>

#include "Game/Character/IK/HandsIKManager.h"
#include "engine/core/SceneObject.h"
#include "src/Character/BodyFixture.h"

using namespace CharacterTests;
using Game::Character::IK::Hands;
using Game::Character::IK::HandsIKManager;
using Game::Character::IK::PairAimIkAttackType;
using Game::Character::PlayerAttack::AttackType;

namespace {

// Runs the hands IK pass by calling OnAfterFrame directly, so each call is exactly one pass and no
// frame interferes. The animator's three weights go in, and the results are read from the solvers:
// the weight they last used and how often they were updated. The manager is created inside a batch
// with its references set, since it takes over the default hands and aim solvers when it starts.
// The applied event is static, so the fixture counts passes with a handler that it removes on
// destruction.
class HandsIKTest : public BodyFixture {
protected:
    HandsIKTest() {
        Engine::Runtime::Batch batch(*runtime);  // as a scene load: the manager's creation comes last
        left = Limb("LeftHand");
        right = Limb("RightHand");
        bowAim = Engine::SceneObject::Create("BowAim")->AddComponent<Engine::AimIK>();
        bowLeft = Limb("BowLeft");
        manager = body->Owner()->AddComponent<HandsIKManager>();
        manager->_animator = animator;
        manager->_leftHand = left;
        manager->_rightHand = right;
        // The Crossbow entry has no solvers on purpose: the pass and the set-up operations must
        // both cope with such a pair.
        manager->aimIk = {PairAimIkAttackType{AttackType::Bow, bowAim, bowLeft, nullptr},
                          PairAimIkAttackType{AttackType::Crossbow, nullptr, nullptr, nullptr}};
        applied = HandsIKManager::OnIKApplied().Add([this] { ++passes; });
    }
    ~HandsIKTest() override { HandsIKManager::OnIKApplied().Remove(applied); }

    Engine::LimbIK* Limb(const std::string& name) {
        return Engine::SceneObject::Create(name)->AddComponent<Engine::LimbIK>();
    }
    void Weights(float hands, float limb, float block) {
        animator->SetFloat("HandsWeight", hands);
        animator->SetFloat("LimbWeight", limb);
        animator->SetFloat("BlockWeight", block);
    }
    // Reports the weight of the last solver run, so it means something only after a pass.
    static float Weight(Engine::LimbIK* ik) { return ik->GetSolver().LastPositionWeight(); }

    Engine::LimbIK* left = nullptr;
    Engine::LimbIK* right = nullptr;
    Engine::AimIK* bowAim = nullptr;
    Engine::LimbIK* bowLeft = nullptr;
    HandsIKManager* manager = nullptr;
    Engine::EventToken applied;
    int passes = 0;
};

TEST_F(HandsIKTest, TheAimIksAndTheDefaultHandsStopRunningThemselves) {
    EXPECT_FALSE(left->Enabled());
    EXPECT_FALSE(right->Enabled());
    EXPECT_FALSE(bowAim->Enabled());
    EXPECT_TRUE(bowLeft->Enabled());  // a pair's own hands are left as the scene set them
    // This is the base weight used when UseWeight is on; the sums in the next test start from it.
    EXPECT_EQ(manager->Weight(), 0.95f);
    EXPECT_EQ(manager->IsEnabledHands, Hands::Both);
}

TEST_F(HandsIKTest, TheAnimatorWeightsShiftTheHandsToTheWeaponPose) {
    Weights(0.3f, 0.2f, 0.1f);
    manager->UseWeight = true;
    manager->SetActivePair(AttackType::Bow);
    // Being disabled does not stop the pose's hand: the manager still updates its solver, as the
    // count of 1 below shows.
    bowLeft->SetEnabled(false);
    manager->OnAfterFrame();
    // The default hands get the base less all three weights: 0.95 - 0.3 - 0.2 - 0.1 = 0.35. The
    // weapon pose gets the sum of the hands and limb weights: 0.3 + 0.2 = 0.5. These sums are not
    // exact in floats, hence the tolerance.
    EXPECT_NEAR(Weight(left), 0.35f, 1e-6f);
    EXPECT_NEAR(Weight(right), 0.35f, 1e-6f);
    EXPECT_NEAR(left->GetSolver().LastRotationWeight(), 0.35f, 1e-6f);
    EXPECT_NEAR(Weight(bowLeft), 0.5f, 1e-6f);
    EXPECT_NEAR(bowAim->GetSolver().LastPositionWeight(), 0.5f, 1e-6f);
    EXPECT_EQ(left->ExternalUpdateCount(), 1);     // the default hands from outside
    EXPECT_EQ(bowLeft->ExternalUpdateCount(), 0);  // the pose's solvers directly
    EXPECT_EQ(bowLeft->Solver().UpdateCount(), 1);
    EXPECT_EQ(passes, 1);

    // Without UseWeight the base is 1; the block takes from the default hands only.
    manager->UseWeight = false;
    Weights(0.0f, 0.0f, 0.25f);
    manager->OnAfterFrame();
    // 1 - 0 - 0 - 0.25 = 0.75 for the default hands, while the pose stays at 0 + 0 = 0.
    EXPECT_NEAR(Weight(left), 0.75f, 1e-6f);
    EXPECT_EQ(Weight(bowLeft), 0.0f);
}

TEST_F(HandsIKTest, OnlyTheFlaggedDefaultHandsRun) {
    struct Case {
        Hands hands;
        int left;
        int right;
    };
    for (const Case& c :
         {Case{Hands::Right, 0, 1}, Case{Hands::Left, 1, 0}, Case{Hands::None, 0, 0}, Case{Hands::Both, 1, 1}}) {
        SCOPED_TRACE(Engine::TypeRegistry::EnumName(c.hands));
        // The counters keep growing from case to case, so each case is measured as a difference.
        const int l = left->ExternalUpdateCount(), r = right->ExternalUpdateCount();
        manager->IsEnabledHands = c.hands;
        manager->OnAfterFrame();
        EXPECT_EQ(left->ExternalUpdateCount() - l, c.left);
        EXPECT_EQ(right->ExternalUpdateCount() - r, c.right);
    }
    // The event is announced for each of the four passes, including the one in which no default
    // hand ran.
    EXPECT_EQ(passes, 4);
}

TEST_F(HandsIKTest, ThePairFollowsTheWeaponsAttackType) {
    Game::DataBase::Classes::Weapon bow, club;
    bow.SetAttackType(AttackType::Bow);
    club.SetAttackType(AttackType::Melee);
    manager->SetActivePair(&bow);
    ASSERT_NE(manager->ActivePair(), nullptr);
    EXPECT_EQ(manager->ActivePair()->Ik, bowAim);

    // A kind without a pose leaves only the default hands running.
    manager->SetActivePair(&club);
    EXPECT_EQ(manager->ActivePair(), nullptr);
    manager->OnAfterFrame();
    // Still 0 although the bow was active earlier: choosing a pair runs nothing by itself, only a
    // pass does.
    EXPECT_EQ(bowAim->Solver().UpdateCount(), 0);
    EXPECT_EQ(left->ExternalUpdateCount(), 1);

    manager->SetActivePair(AttackType::Crossbow);  // a pair with no IK at all: skipped
    manager->OnAfterFrame();
    manager->SetActivePair(&bow);
    // Switches off the pair's aim solver while the bow pair stays active.
    manager->IsEnabledLookIK = false;
    manager->OnAfterFrame();
    EXPECT_EQ(bowAim->Solver().UpdateCount(), 0);
    // A null weapon clears the active pair.
    manager->SetActivePair(nullptr);
    EXPECT_EQ(manager->ActivePair(), nullptr);
    // One for each OnAfterFrame call above: the club, the crossbow, and the bow with its look IK
    // off.
    EXPECT_EQ(passes, 3);
}

TEST_F(HandsIKTest, TheSetUpBuildsTheBoneChainAndAimsEveryPair) {
    std::vector<Engine::Transform*> chain;
    Engine::Transform* parent = nullptr;
    for (int i = 0; i < 3; ++i) {
        auto* t = &Engine::SceneObject::Create("Bone" + std::to_string(i))->GetTransform();
        // The world position is not kept, and each child then sits 1 along z from its parent,
        // giving a straight chain at z = 0, 1 and 2.
        if (parent) t->SetParent(parent, false);
        t->SetLocalPosition(Engine::Vector3(0, 0, i ? 1.0f : 0.0f));
        chain.push_back(t);
        parent = t;
    }
    manager->ShoulderTransform = chain[0];
    manager->transfromsCount = 3;
    EXPECT_EQ(manager->GetBones(), chain);
    manager->transfromsCount = 5;
    // Asking for more bones than exist returns the three found, without null entries, and logs a
    // warning.
    EXPECT_EQ(manager->GetBones(), chain);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "[HandsIKManager] The bone chain ends after 3 of 5 bones"));

    auto* target = &Engine::SceneObject::Create("AimTarget")->GetTransform();
    // Off to the side of the chain, which points along z, so that the solver has to turn the bones
    // to aim at it.
    target->SetPosition(Engine::Vector3(4, 0, 1));
    manager->_RightHandTransformran = chain[2];
    manager->_AimIkTarget = target;
    // Set back to the real length first, because SetBones takes as many bones as this count says.
    manager->transfromsCount = 3;
    // No pair is active at this point: the three operations go through the list of pairs, not the
    // current choice.
    manager->SetBones();
    manager->SetAim();
    manager->SetAimTarget();
    auto& solver = bowAim->GetSolver();
    EXPECT_EQ(solver.Bones().size(), 3u);
    EXPECT_EQ(solver.AimTransform(), chain[2]);
    EXPECT_EQ(solver.Target(), target);

    // FixTransforms puts the active pair's bones back.
    manager->SetActivePair(AttackType::Bow);
    solver.SetIKPositionWeight(1.0f);
    solver.Update();
    // If the solver had not turned the bone, the check after FixTransforms would pass without
    // proving anything.
    ASSERT_NE(chain[0]->LocalRotation(), Engine::Quaternion::Identity());
    manager->FixTransforms();
    EXPECT_EQ(chain[0]->LocalRotation(), Engine::Quaternion::Identity());
}

}  // namespace
