// The attack module (rows, colliders, the animator's creature kind) and the invulnerability module.
#include <gtest/gtest.h>

#include "../Combat/CombatWorld.h"
#include "CreatureWorld.h"
#include "Game/Character/Player/Attack/InvulAnimatorListener.h"
#include "Game/Creatures/SmartAI/Modules/InvulModule.h"
#include "engine/animation/Animator.h"

using namespace CreatureTests;
using Game::CombatSystem::DamageReceiver;
using Game::DataBase::Classes::SourceBalance;
using Patterns::Portable::GameConditions::TriggerEnterCondition;
using AttackRow = Modules::SmartAIAttack::AttackRow;

namespace {

class AttackModules : public CreatureWorld {
protected:
    // Sets nothing but the id, which is all these tests use to tell rows apart; the other fields
    // keep their defaults.
    static AttackRow Attack(int id) {
        auto row = std::make_shared<Game::Environment::SmartAI::Behaviour::AnimalStates::AIAttackBalance>();
        row->AttackId = id;
        return row;
    }
};

TEST_F(AttackModules, KindsSharingASourceNameShareTheirRows) {
    auto wolf = std::make_shared<SourceBalance>();
    wolf->SetSourceName("Wolf");
    auto twin = std::make_shared<SourceBalance>();
    twin->SetSourceName("Wolf");
    const auto a = Modules::SmartAIAttack::SourceAttacks(wolf->SourceName());
    const auto b = Modules::SmartAIAttack::SourceAttacks(twin->SourceName());
    ASSERT_EQ(a.size(), 2u) << "the lunge and the bite";
    // The rows are shared pointers, so this compares addresses: both names lead to the very same
    // row objects, not to equal copies. Changing a row through one list would show in the other.
    EXPECT_EQ(a, b);
    EXPECT_EQ(a[0]->AttackId, 70);
    // The order of the rows counts, because the attack state's draw takes the first row whose
    // chance covers the roll. A roll of 0.3 falls under 0.35 and takes 70; a roll of 0.7 goes on
    // to 75, whose chance of 1.0 catches the rest.
    EXPECT_FLOAT_EQ(a[0]->Chance, 0.35f);
    EXPECT_EQ(a[1]->AttackId, 75);
    EXPECT_FLOAT_EQ(a[1]->Chance, 1.0f);
    EXPECT_TRUE(Modules::SmartAIAttack::SourceAttacks("Rabbit").empty());
    EXPECT_TRUE(Modules::SmartAIAttack::SourceAttacks("wolf").empty()) << "compared exactly";
}

TEST_F(AttackModules, CollidersComeFromActiveChildrenAndHitEveryLayer) {
    Modules::SmartAIAttack* attack = nullptr;
    TriggerEnterCondition *teeth = nullptr, *claw = nullptr, *preset = nullptr;
    {
        // The hooks run when this scope closes, after the collider list is filled. That is why the
        // horn's mask is already widened below, while the teeth, which are not in the list, keep
        // their mask of 1.
        Engine::Runtime::Batch batch(*runtime);
        Engine::SceneObject* object = Engine::SceneObject::Create("Beast");
        object->AddComponent<GameEntity>();
        teeth = Engine::CreateChild(*object, "Teeth")->AddComponent<TriggerEnterCondition>();
        teeth->Mask = 1;
        Engine::SceneObject* sleeping = Engine::CreateChild(*object, "Claw");
        claw = sleeping->AddComponent<TriggerEnterCondition>();
        sleeping->SetActive(false);
        preset = Engine::CreateChild(*object, "Horn")->AddComponent<TriggerEnterCondition>();
        preset->Mask = 4;
        attack = object->AddComponent<Modules::SmartAIAttack>();
        attack->AttackColliders = {Engine::Ref<TriggerEnterCondition>(preset)};
    }
    EXPECT_EQ(preset->Mask, -1) << "set colliders hit every layer from creation on";
    EXPECT_EQ(teeth->Mask, 1);

    // An empty list makes Initialize search the children, and the result follows their order:
    // teeth, then horn. A list that already has entries is kept, as the later calls show.
    attack->AttackColliders.clear();
    attack->Initialize(std::vector<AttackRow>{Attack(1)});
    std::vector<TriggerEnterCondition*> found;
    for (const auto& c : attack->AttackColliders) found.push_back(c.Get());
    EXPECT_EQ(found, (std::vector<TriggerEnterCondition*>{teeth, preset})) << "the inactive claw is left out";
    (void)claw;

    // The array form twice: the rows are replaced, the colliders kept.
    attack->Initialize(std::vector<AttackRow>{Attack(2), Attack(3)});
    attack->Initialize(std::vector<AttackRow>{Attack(4)});
    ASSERT_EQ(attack->AttackBalances.size(), 1u);
    EXPECT_EQ(attack->AttackBalances[0]->AttackId, 4);
    EXPECT_EQ(attack->AttackColliders.size(), 2u);
    EXPECT_NE(attack->AnimatorListener(), nullptr) << "added when there is none";
    // Two calls give the same listener, so it is added once and then reused.
    EXPECT_EQ(attack->AnimatorListener(), attack->AnimatorListener());
    EXPECT_EQ(attack->SelfTransform(), &attack->GetTransform());
}

TEST_F(AttackModules, TheAnimatorLearnsTheKindForIdsFromZero) {
    struct Case {
        int id;
        int expected;
    };
    // An id of 0 is a real kind and must be written; -1 must leave the parameter alone.
    for (const Case c : {Case{0, 0}, Case{3, 3}, Case{-1, 7}}) {
        SCOPED_TRACE(c.id);
        Modules::SmartAIAttack* attack = nullptr;
        Engine::Animator* animator = nullptr;
        {
            Engine::Runtime::Batch batch(*runtime);
            Engine::SceneObject* object = Engine::SceneObject::Create("Humanoid");
            object->AddComponent<GameEntity>();
            auto row = std::make_shared<AIBehaviourBalance>();
            row->Id = c.id;
            object->AddComponent<AIBalanceComponent>()->SetBehaviourBalance(row);
            animator = Engine::CreateChild(*object, "Model")->AddComponent<Engine::Animator>();
            animator->AddParameter("HumanoidId", Engine::AnimatorParameterType::Int);
            attack = object->AddComponent<Modules::SmartAIAttack>();
        }
        // The 7 is a marker no case writes. If the parameter started at 0, a skipped write could
        // not be told from writing id 0. It has to be set before Initialize, which does the
        // writing.
        animator->SetInteger("HumanoidId", 7);
        attack->Initialize(std::vector<AttackRow>{});
        EXPECT_EQ(animator->GetInteger("HumanoidId"), c.expected);
        EXPECT_EQ(attack->Animator(), animator);
    }
}

TEST_F(AttackModules, AnInvulnerabilityWindowZeroesDamageAndOutlivesTheModule) {
    SmartAI* wolf = Creature<Modules::InvulModule>("Wolf", 1);
    SmartAI* crab = Creature("Crab", 2, {3.0f, 0.0f, 0.0f});
    Frame();
    auto* invul = wolf->Get<Modules::InvulModule>();
    ASSERT_NE(invul, nullptr);
    ASSERT_NE(invul->Listener.Get(), nullptr) << "added at binding";
    auto* effector = wolf->Owner()->AddComponent<Game::Environment::Effector::MeshEffectCrossFade>();
    invul->InvulEffector = effector;
    DamageReceiver* receiver = wolf->Get<DamageReceiver>();
    // Taken before the window opens, as the value both later hits are measured against.
    const float full = receiver->Health().Value();

    // The listener stands for the animation's event: the module hears it, makes the receiver
    // invulnerable and starts the mesh effect.
    invul->Listener->OnInvulEnable();
    EXPECT_TRUE(receiver->Invul().IsActive());
    EXPECT_TRUE(effector->IsActive());
    receiver->SendDamage(crab, CombatTests::Attack(10.0f), nullptr);
    EXPECT_FLOAT_EQ(receiver->Health().Value(), full) << "no damage inside the window";
    // Twenty frames of 0.03 s make 0.6 s, just past the 0.5 s fade. The effect then stops running
    // with its progress held at 1.
    Frames(20, 0.03f);
    EXPECT_FALSE(effector->IsActive()) << "faded in over 0.5 s";
    EXPECT_FLOAT_EQ(effector->Progress(), 1.0f);

    // Disabling the module does not close an open window, and the end event sent meanwhile is
    // lost. The receiver stays invulnerable until the module is enabled again and hears another
    // end event.
    invul->SetEnabled(false);
    invul->Listener->OnInvulDisable();
    EXPECT_TRUE(receiver->Invul().IsActive()) << "a disabled module hears no end of the window";
    invul->SetEnabled(true);
    invul->Listener->OnInvulDisable();
    EXPECT_FALSE(receiver->Invul().IsActive());
    // The same attack of 10 as before, so the earlier unchanged health was the window's doing and
    // not a hit that could not hurt.
    receiver->SendDamage(crab, CombatTests::Attack(10.0f), nullptr);
    EXPECT_LT(receiver->Health().Value(), full);
}

}  // namespace
