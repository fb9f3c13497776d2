// The behaviour machine through its root: the priority selection, the flags and the damage listeners,
// and the attack state's draw, strike and hit windows; the patrol's speed and a pet's last patrol,
// and a group part's flight.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/EventProperty.h"
#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/FloatProperty.h"
#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/TimerCondition.h"
#include "CommonCode/Portable/GameConditions/TriggerEnterCondition.h"
#include "CreatureWorld.h"
#include "Game/Character/Humanoid/StaminaModule.h"
#include "Game/Character/Player/Attack/AttackAnimatorListener.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/CombatSystem/IBlockModule.h"
#include "Game/Creatures/SmartAI/Behaviour/AnimalStates/EscapeBehaviourState.h"
#include "Game/Creatures/SmartAI/Behaviour/AnimalStates/EvadeBehaviourState.h"
#include "Game/Creatures/SmartAI/Behaviour/AnimalStates/HitReactionState.h"
#include "Game/Creatures/SmartAI/Behaviour/AnimalStates/PatrolBehaviourState.h"
#include "Game/Creatures/SmartAI/Behaviour/ScriptableStates/Combat/AttackBehaviourState.h"
#include "Game/Creatures/SmartAI/Behaviour/ScriptableStates/Combat/BlockBehaviour.h"
#include "Game/Creatures/SmartAI/Behaviour/ScriptableStates/Combat/MinimalDistanceBehaviourState.h"
#include "Game/Creatures/SmartAI/Behaviour/ScriptableStates/Combat/StalkingBehaviourState.h"
#include "Game/Creatures/SmartAI/Behaviour/ScriptableStates/Combat/TauntBehaviour.h"
#include "Game/Creatures/SmartAI/Behaviour/SmartAIBehaviour.h"
#include "Game/Creatures/SmartAI/Group/AIGroup.h"
#include "Game/Creatures/SmartAI/Modules/AIGroupMember.h"
#include "Game/Creatures/SmartAI/Modules/SmartAIMove.h"
#include "Game/Creatures/SmartAI/Modules/SmartAITame.h"
#include "Game/Creatures/SmartAI/Modules/SmartAITarget.h"
#include "Game/Core/ECS/Components/TameComponent.h"
#include "engine/animation/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"

using namespace CreatureTests;
using Game::CombatSystem::DamageReceiver;
using Game::DataBase::Classes::AttackData;
using Game::Environment::SmartAI::Behaviour::AnimalStates::AIAttackBalance;
using Game::Environment::SmartAI::Behaviour::AnimalStates::HitReactionState;
using Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat::AttackBehaviourState;
using Patterns::Modularity::ScriptableModularSystem::EventProperty;
using Patterns::Modularity::ScriptableModularSystem::FloatProperty;
using Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviour;
using Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule;
using Patterns::Portable::GameConditions::TriggerEnterCondition;

namespace {

using Trace = std::shared_ptr<std::vector<std::string>>;

// A state whose answers the test sets; it writes what happens to it into a shared trace.
class Probe : public SmartAIBehaviourModule {
public:
    ENGINE_SETTINGS_ASSET(Probe)
    Probe(std::string name, Trace trace)
        : SmartAIBehaviourModule(name), label(std::move(name)), trace_(std::move(trace)) {}

    bool IsInteruptable() override { return interruptible; }
    bool IsActive() override { return active; }
    bool IsEnded() override { return ended; }
    void Enter() override { trace_->push_back("enter " + label); }
    // Writes down whether the root's blocked-hit flag was up during this very update, so the trace
    // shows which update saw the hit.
    void Invoke() override { trace_->push_back("invoke " + label + (OnDamageBlock() ? " blocked" : "")); }
    void Exit() override { trace_->push_back("exit " + label); }

    // By default a probe asks for nothing and gives way to others: the machine neither enters it
    // nor is held by it.
    bool active = false, ended = false, interruptible = true;
    std::string label;  // copies are renamed

private:
    // Shared, not owned: the copy that the root makes of a probe writes into the same list the
    // fixture reads.
    Trace trace_;
};

class BehaviourMachine : public CreatureWorld {
protected:
    // A creature of a kind without design rows (the test gives its row), with a damage receiver.
    GameEntity* Beast(std::shared_ptr<AIBehaviourBalance> row = Row("Beast", 4.0f, 1.0f)) {
        // The row is swapped in after the creature exists, so it has to be in place before Tree is
        // called: initializing the root reads its float properties from the row.
        GameEntity* entity = Creature<DamageReceiver>("Rabbit", 0);
        entity->GetOrCreate<AIBalanceComponent>()->SetBehaviourBalance(std::move(row));
        return entity;
    }

    // The creature's own root over `states` (copied and initialized as the creature system does).
    std::shared_ptr<SmartAIBehaviour> Tree(GameEntity* entity,
                                           std::vector<std::shared_ptr<SmartAIBehaviourModule>> states) {
        // The component gets the root first, so the creature's frames drive the same tree the test
        // holds. Initialize then puts copies in place of the given states; a test has to fetch its
        // state from Modules() afterwards, because the object it passed in is not the one that
        // runs.
        auto root = std::make_shared<SmartAIBehaviour>("Root");
        for (auto& state : states) root->AddModule(state);
        entity->Get<BehaviourComponent>()->SetBehaviour(root);
        root->Initialize(*entity);
        return root;
    }

    // A pack of `leader` and `member`, the member's group part bound to it.
    static Game::Environment::SmartAI::Group::AIGroup* Pack(GameEntity* leader, GameEntity* member) {
        // The leader is set before the member's group part is bound, so the part finds a complete
        // pack. A leader given here gets no group part of its own from this helper.
        auto* pack = Engine::SceneObject::Create("Pack")->AddComponent<Game::Environment::SmartAI::Group::AIGroup>();
        pack->AddMember(leader);
        pack->AddMember(member);
        pack->_leader = leader;
        member->GetOrCreate<Modules::AIGroupMember>()->SetGroup(pack);
        return pack;
    }

    // Gives null when the state at this place is not a Probe. The pointer is borrowed and lives as
    // long as the root keeps the state.
    static Probe* At(const std::shared_ptr<SmartAIBehaviour>& root, std::size_t i) {
        return dynamic_cast<Probe*>(root->Modules()[i].get());
    }

    Trace trace = std::make_shared<std::vector<std::string>>();
};

// The field order is what the brace lists below rely on: {false, true, true} is an inactive,
// ended, interruptible state.
struct Setting {
    bool active, ended, interruptible;
};
// The indices count A, B, C as 0, 1, 2. The trace lists just what the counted updates cause, not
// the entry that sets up the current state.
struct SelectionCase {
    const char* what;
    Setting a, b, c;  // list order: c has the highest priority
    int current;      // -1: none before the first update
    int updates;
    int expected;  // -1: none
    std::vector<std::string> trace;
};

// The rules the table pins down: a current state that is neither interruptible nor ended holds on
// against any active one; otherwise the last active state in the list wins; an ended state is left
// even when nothing replaces it, and is not picked again in the update that leaves it.
TEST_F(BehaviourMachine, ThePrioritySelectionThroughTheRoot) {
    const Setting off{false, false, true}, on{true, false, true};
    const SelectionCase cases[] = {
        {"a later active state wins a tie and runs in the update it is entered",
         on,
         off,
         on,
         -1,
         1,
         2,
         {"enter C", "invoke C"}},
        {"a non-interruptible current state keeps running", {false, false, false}, off, on, 0, 1, 0, {"invoke A"}},
        {"an interruptible unended current state stays while only earlier states are active",
         on,
         off,
         off,
         1,
         1,
         1,
         {"invoke B"}},
        {"an ended current state with nothing active leaves the machine without a state",
         off,
         {false, true, true},
         off,
         1,
         1,
         -1,
         {"exit B"}},
        {"an ended state that still reports active is passed over, and entered again later",
         off,
         {true, true, true},
         off,
         1,
         2,
         1,
         {"exit B", "enter B", "invoke B"}},
        {"an ended current state below an active one hands over",
         on,
         {false, true, true},
         off,
         1,
         1,
         0,
         {"exit B", "enter A", "invoke A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        trace->clear();
        std::vector<std::shared_ptr<SmartAIBehaviourModule>> probes;
        // The probes are built in list order, which is also the order of priority: C comes last
        // and so beats A and B.
        for (const auto& [name, s] : {std::pair{"A", c.a}, std::pair{"B", c.b}, std::pair{"C", c.c}}) {
            auto probe = std::make_shared<Probe>(name, trace);
            probe->active = s.active;
            probe->ended = s.ended;
            probe->interruptible = s.interruptible;
            probes.push_back(probe);
        }
        GameEntity* beast = Beast();
        auto root = Tree(beast, probes);
        if (c.current >= 0) root->ChangeState(root->Modules()[static_cast<std::size_t>(c.current)]);
        // ChangeState has just written an "enter" line of its own for the starting state; without
        // this second clearing it would stand in front of the expected trace.
        trace->clear();
        // The root is driven by hand and not by Frame, so the number of updates is exact. In the
        // case with two, the first exits B and leaves no state; the second finds B active again
        // and enters it.
        for (int i = 0; i < c.updates; ++i) root->Invoke();
        // Compares addresses with the root's own copies, so a different probe with the same
        // settings would not pass.
        EXPECT_EQ(root->CurrentState().get(),
                  c.expected < 0 ? nullptr : At(root, static_cast<std::size_t>(c.expected)));
        EXPECT_EQ(*trace, c.trace);
        beast->Owner()->SetActive(false);  // its machine runs no more
    }
}

TEST_F(BehaviourMachine, ARootWithoutStatesOnlyClearsItsFlags) {
    GameEntity* beast = Beast();
    auto root = Tree(beast, {});
    // The root listens to the receiver's block event even without states. Its update must still
    // lower the flag, or a hit would stay visible for good.
    beast->Get<DamageReceiver>()->Block().OnBlock().Raise(AttackData{});
    EXPECT_TRUE(root->OnDamageBlock());
    Frame();
    EXPECT_FALSE(root->OnDamageBlock());
    EXPECT_EQ(root->CurrentState(), nullptr);
}

// Expected order: the first frame enters and runs A, both hits fall between frames, the second
// frame sees the flag, and the third no longer does. The two hits together give one flagged
// update, not two.
TEST_F(BehaviourMachine, ABlockedHitIsSeenByTheNextUpdateOnlyAndListedOnce) {
    GameEntity* beast = Beast();
    auto probe = std::make_shared<Probe>("A", trace);
    probe->active = true;
    auto root = Tree(beast, {probe});
    Frame();
    auto& block = beast->Get<DamageReceiver>()->Block();
    block.OnBlock().Raise(AttackData{});  // after this frame's update
    block.OnBlock().Raise(AttackData{});
    Frame();
    Frame();
    EXPECT_EQ(*trace, (std::vector<std::string>{"enter A", "invoke A", "invoke A blocked", "invoke A"}));
    int entries = 0;
    // The property list starts with the floats from the row and no event property. Both hits have
    // to share one entry found by its name; a second entry of the same name would leave it open
    // which one a state reads.
    for (const auto& property : root->Properties()->Modules())
        if (property && property->Name == "OnDamageBlock") ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(BehaviourMachine, HitsHoldTheHitReactionFromTheLatestHit) {
    GameEntity* beast = Beast();
    auto root = Tree(beast, {std::make_shared<HitReactionState>("Hit")});
    auto* reaction = dynamic_cast<HitReactionState*>(root->Modules()[0].get());
    AttackData hit;
    // The lock is the number of seconds a hit holds the reaction.
    hit.AttackLock = 1.0f;
    auto* receiver = beast->Get<DamageReceiver>();
    const float first = Engine::Time::GameTime();
    receiver->OnDamageReceived.Raise(hit, nullptr);
    Frame(0.3f);
    receiver->OnDamageReceived.Raise(hit, nullptr);
    // The end time is counted anew from the latest hit and does not add up: the first hit alone
    // would end it at 1.0 s, the second at 0.3 s moves that to 0.3 + 1.0 = 1.3 s. So the state
    // still runs at 0.3 + 0.9 = 1.2 s and is gone at 1.4 s.
    EXPECT_NEAR(reaction->HitReactionTime, first + 1.3f, 1e-4f);
    EXPECT_EQ(root->CurrentState().get(), reaction);
    Frame(0.9f);
    EXPECT_EQ(root->CurrentState().get(), reaction) << "1.2 s after the first hit";
    Frame(0.2f);
    EXPECT_EQ(root->CurrentState(), nullptr) << "1.4 s after the first hit";

    // Without a hit-reaction state a hit changes nothing in the machine.
    GameEntity* other = Beast();
    // This probe is inactive, so a current state could come from nothing but the hit itself.
    auto plain = Tree(other, {std::make_shared<Probe>("A", trace)});
    other->Get<DamageReceiver>()->OnDamageReceived.Raise(hit, nullptr);
    Frame();
    EXPECT_EQ(plain->CurrentState(), nullptr);
}

TEST_F(BehaviourMachine, TheFloatsComeFromTheRowAndAnEmptySlotIsLoggedOnce) {
    auto row = Row("Beast", 4.0f, 1.0f);
    row->SetHealthThreshold(0.3f);
    row->SetTauntChanceOnTargetBlock(11.0f);
    row->SetTauntChanceOnTargetHit(12.0f);
    row->SetBlockChanceOnDamageBlocked(13.0f);
    row->SetBlockChanceOnDamageReceived(14.0f);
    GameEntity* beast = Beast(row);
    // The empty slot comes first, so the update has to step over it to reach the probe behind it.
    auto root = Tree(beast, {nullptr, std::make_shared<Probe>("A", trace)});
    // States look these properties up by their exact text, so the spellings are part of the
    // contract, and two differ from the row's setters: "HealthTreshold", and
    // "BlockChanceOnDamageBlock" for the value set as blocked. The loop checks the order too.
    const std::vector<std::pair<std::string, float>> expected = {{"HealthTreshold", 0.3f},
                                                                 {"TauntChanceOnTargetBlock", 11.0f},
                                                                 {"TauntChanceOnTargetHit", 12.0f},
                                                                 {"BlockChanceOnDamageBlock", 13.0f},
                                                                 {"BlockChanceOnDamageReceived", 14.0f}};
    ASSERT_EQ(root->Properties()->Modules().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        auto* value = dynamic_cast<FloatProperty*>(root->Properties()->Modules()[i].get());
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->Name, expected[i].first);
        EXPECT_FLOAT_EQ(value->Value(), expected[i].second);
    }
    EXPECT_FLOAT_EQ(root->Random(), 0.0f) << "nothing writes it";
    // The update meets the empty slot in all three frames, but the error, which ends in the root's
    // name, is written once.
    Frames(3);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Null Module Root"), 1);
}

// The attack state over a creature with an animator, an attack collider and the given rows.
class AttackState : public BehaviourMachine {
protected:
    // The cooldown of 2 s is the same for all rows; a stamina of 0 means that the row costs
    // nothing.
    static std::shared_ptr<AIAttackBalance> Attack(int id, float chance, float stamina = 0.0f) {
        auto row = std::make_shared<AIAttackBalance>();
        row->AttackId = id;
        row->Chance = chance;
        row->StaminaValue = stamina;
        row->AttackCooldown = 2.0f;
        return row;
    }

    // Builds a creature ready to attack and returns its state. Beast, animator and collider are
    // overwritten by a second call and then belong to the newer creature, while the earlier state
    // stays valid because its root is kept in roots.
    AttackBehaviourState* Attacker(std::vector<std::shared_ptr<AIAttackBalance>> rows, bool stamina = false) {
        {
            Engine::Runtime::Batch batch(*runtime);
            beast = Beast();
            Engine::SceneObject& object = *beast->Owner();
            animator = object.AddComponent<Engine::Animator>();
            // The 7 marks a type nobody has written yet. "Upper" is the second layer, so the tests
            // play its clips with index 1, and "Default" is the state it rests in.
            animator->AddInt("AttackType", 7);
            animator->AddTrigger("AttackTrigger");
            animator->AddLayer("Upper", 1.0f, "Default");
            Engine::SceneObject* teeth = Engine::CreateChild(object, "Teeth");
            teeth->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
            collider = teeth->AddComponent<TriggerEnterCondition>();
            object.AddComponent<Game::Attack::AttackAnimatorListener>();
            if (stamina) beast->GetOrCreate<Game::Character::Humanoid::StaminaModule>();
        }
        // Colliders and rows are put into the module directly, bypassing its own search and the
        // shared rows. This comes before Tree, so the state is initialized with the module already
        // filled.
        auto* module = beast->GetOrCreate<Modules::SmartAIAttack>();
        module->AttackColliders = {Engine::Ref<TriggerEnterCondition>(collider)};
        module->AttackBalances = std::move(rows);
        auto root = Tree(beast, {std::make_shared<AttackBehaviourState>("Attack")});
        roots.push_back(root);
        return dynamic_cast<AttackBehaviourState*>(root->Modules()[0].get());
    }

    GameEntity* beast = nullptr;
    Engine::Animator* animator = nullptr;
    TriggerEnterCondition* collider = nullptr;
    // Keeps the trees alive beside the creatures' own components. To free a state, a test has to
    // let go of both holders.
    std::vector<std::shared_ptr<SmartAIBehaviour>> roots;
};

TEST_F(AttackState, TheDrawTakesTheFirstAffordableRowUnderItsChance) {
    AttackBehaviourState* state = Attacker({Attack(1, 0.2f), Attack(2, 0.5f), Attack(3, 1.0f)});
    // The rows are tried in order: 0.3 is over the first chance of 0.2 and under the second of
    // 0.5, so it takes row 2; 0.1 already takes row 1; 0.7 passes both and ends at row 3 with its
    // chance of 1.0.
    for (const auto& [roll, id] : {std::pair{0.3f, 2}, std::pair{0.1f, 1}, std::pair{0.7f, 3}}) {
        Engine::Random::Script({roll});
        auto drawn = state->Draw();
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->AttackId, id) << "roll " << roll;
    }
    // The creature now has a stamina module. The first row would win on any roll but costs 500,
    // more than the creature has, so the draw moves on to the one costing 5.
    AttackBehaviourState* tired = Attacker({Attack(1, 1.0f, 500.0f), Attack(2, 1.0f, 5.0f)}, true);
    Engine::Random::Script({0.0f});
    EXPECT_EQ(tired->Draw()->AttackId, 2) << "a stamina short of the first row's skips it";
    Engine::Random::Script({0.0f});
    EXPECT_FALSE(tired->IsActive()) << "no target";
    // The script is static and outlives the fixture; a number left in it would feed the next
    // test's rolls.
    Engine::Random::ClearScript();
}

TEST_F(AttackState, TheStrikeSetsTheAttackTypeOnlyForSmallIds) {
    AttackBehaviourState* state = Attacker({Attack(3, 1.0f)});
    // The largest id has to come first, while the parameter still holds its starting 7: that is
    // how a skipped write shows. 999999 is the highest id written to the animator; from 1000000
    // on, the trigger is set but the type stays as it was.
    for (const auto& [id, type] : {std::pair{1000000, 7}, std::pair{999999, 999999}, std::pair{3, 3}}) {
        state->ActiveAttack = Attack(id, 1.0f);
        // Clears the trigger left by the previous round, so a pending one can come from this
        // strike alone.
        animator->ResetTrigger("AttackTrigger");
        state->Strike();
        EXPECT_TRUE(animator->IsTriggerPending("AttackTrigger")) << id;
        EXPECT_EQ(animator->GetInteger("AttackType"), type) << id;
        EXPECT_FALSE(state->OffCooldown(state->ActiveAttack)) << id;
    }
}

TEST_F(AttackState, FacingIsWithinTenDegrees) {
    AttackBehaviourState* state = Attacker({Attack(3, 1.0f)});
    beast->GetTransform().SetPosition({});
    // The point lies 3 up and 10 ahead, about 16.7 degrees above the horizon. Facing it at a turn
    // of 0 or 9.5 degrees therefore works only if the height is left out and the angle is measured
    // on the ground. The negative angle checks the other side.
    for (const auto& [degrees, facing] : {std::pair{15.0f, false}, std::pair{10.5f, false}, std::pair{9.5f, true},
                                          std::pair{-9.5f, true}, std::pair{0.0f, true}}) {
        beast->GetTransform().SetRotation(Engine::Quaternion::AngleAxis(degrees, Engine::Vector3::Up()));
        EXPECT_EQ(state->Facing({0.0f, 3.0f, 10.0f}), facing) << degrees;
    }
    EXPECT_TRUE(state->Facing(beast->GetTransform().Position())) << "no direction counts as facing";
}

// Three things must hold together before the state ends: the attack has been struck and is cooling
// down, the animator has consumed the trigger, and the upper layer is back in "Default". The steps
// below meet them one after another. Until then nothing may cut the attack short, since the state
// is never reported as interruptible here.
TEST_F(AttackState, ItEndsAfterItsStrikeOnceTheAnimationIsBackInDefault) {
    AttackBehaviourState* state = Attacker({Attack(3, 1.0f)});
    state->ActiveAttack = Attack(3, 1.0f);
    EXPECT_FALSE(state->IsEnded()) << "before the strike: off cooldown";
    state->Strike();
    EXPECT_FALSE(state->IsEnded()) << "the trigger is still set";
    // Stands in for the animator taking the trigger when it starts the attack.
    animator->ResetTrigger("AttackTrigger");
    animator->Play("Attack", 1);
    EXPECT_FALSE(state->IsEnded()) << "the attack clip plays";
    animator->Play("Default", 1);
    EXPECT_TRUE(state->IsEnded());
    EXPECT_FALSE(state->IsInteruptable());
}

TEST_F(AttackState, EachReceiverIsHitOncePerWindowAndGroupMatesNever) {
    AttackBehaviourState* state = Attacker({Attack(3, 1.0f)});
    state->ActiveAttack = Attack(3, 1.0f);
    GameEntity* victim = Creature<DamageReceiver>("Rabbit", 0, {3.0f, 0.0f, 0.0f});
    GameEntity* mate = Creature<DamageReceiver>("Rabbit", 0, {-3.0f, 0.0f, 0.0f});
    auto* pack = Engine::SceneObject::Create("Pack")->AddComponent<Game::Environment::SmartAI::Group::AIGroup>();
    pack->AddMember(beast);
    pack->AddMember(mate);
    // The beast's own group part is what lets its attack state recognise the mate as one of its
    // pack; the victim is in no group.
    beast->GetOrCreate<Modules::AIGroupMember>()->SetGroup(pack);
    int victimHits = 0, mateHits = 0;
    victim->Get<DamageReceiver>()->OnDamageSent.Add([&](GameEntity*, GameEntity*, const AttackData&) { ++victimHits; });
    mate->Get<DamageReceiver>()->OnDamageSent.Add([&](GameEntity*, GameEntity*, const AttackData&) { ++mateHits; });

    // The index asks for more colliders than exist, and the single one is opened all the same.
    state->OnAttackChangeActive(true, 5);  // clamped to the one collider
    for (int i = 0; i < 3; ++i) {
        // A collider may report the same body again and again while it overlaps. The state
        // remembers whom it has hit in this window, so three reports make one hit.
        collider->OnHitTransform().Raise(&victim->GetTransform());
        collider->OnHitTransform().Raise(&mate->GetTransform());
        collider->OnHitTransform().Raise(&beast->GetTransform());
    }
    EXPECT_EQ(victimHits, 1);
    state->OnAttackChangeActive(false, 0);
    collider->OnHitTransform().Raise(&victim->GetTransform());
    EXPECT_EQ(victimHits, 1) << "the window is closed";
    // Opening a window again starts with an empty memory of receivers, so the same victim can be
    // hit a second time.
    state->OnAttackChangeActive(true, 0);
    collider->OnHitTransform().Raise(&victim->GetTransform());
    EXPECT_EQ(victimHits, 2) << "a new window";
    EXPECT_EQ(mateHits, 0);
}

TEST_F(AttackState, AWindowWithoutCollidersIsLoggedAndAFreedStateIsNeverCalled) {
    AttackBehaviourState* state = Attacker({Attack(3, 1.0f)});
    state->ActiveAttack = Attack(3, 1.0f);
    state->OnAttackChangeActive(true, 0);
    // The list is emptied between opening and closing. Closing then has nothing to work on and
    // logs the creature's name with the requested state, False.
    beast->Get<Modules::SmartAIAttack>()->AttackColliders.clear();
    state->OnAttackChangeActive(false, 0);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[AttackBehaviourState] Null Conditions Rabbit False"));

    // The window stays open on the collider while the creature's tree is freed.
    AttackBehaviourState* other = Attacker({Attack(3, 1.0f)});
    other->ActiveAttack = Attack(3, 1.0f);
    other->OnAttackChangeActive(true, 0);
    // The component and the roots list both hold the tree, so both have to let go before the state
    // is freed. The pointer other must not be used after the list is cleared.
    beast->Get<BehaviourComponent>()->SetBehaviour(nullptr);
    roots.clear();
    GameEntity* victim = Creature<DamageReceiver>("Rabbit", 0, {3.0f, 0.0f, 0.0f});
    // The collider outlives the state that listened to it. Raising its event now must find no
    // listener from the freed tree; getting past this line is the whole check.
    collider->OnHitTransform().Raise(&victim->GetTransform());  // reaches no freed state
    SUCCEED();
}

}  // namespace

namespace {

using Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat::BlockBehaviour;
using Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat::MinimalDistanceBehaviourState;
using Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat::StalkingBehaviourState;
using Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat::TauntBehaviour;

// The flags come in the order in which they are listed in the condition's table, followed by the
// roll and one chance that is used for all four.
struct StalkingCase {
    bool targetBlock, targetHit, damageBlock, damageReceived;
    float random;
    float chance;  // the chance of every raised flag
    bool expected;
};

// With no flag raised the roll alone decides: 50 passes and 60 does not. With a flag raised, a
// roll below its chance refuses the stalking: 0 against 10 fails, 20 against 10 passes, and 0
// against 0 passes because it is not below. With all flags up, 60 passes against 50, although 60
// without a flag fails.
TEST_F(BehaviourMachine, TheStalkingConditionTestsTheFlagsAgainstTheRollInOrder) {
    const StalkingCase cases[] = {
        {false, false, false, false, 0.0f, 0.0f, true},   {false, false, false, false, 50.0f, 0.0f, true},
        {false, false, false, false, 60.0f, 0.0f, false}, {true, false, false, false, 0.0f, 10.0f, false},
        {true, false, false, false, 20.0f, 10.0f, true},  {false, true, false, false, 0.0f, 5.0f, false},
        {false, false, true, false, 0.0f, 0.0f, true},    {false, false, false, true, 0.0f, 3.0f, false},
        {true, true, true, true, 60.0f, 50.0f, true},     {false, false, true, true, 1.0f, 2.0f, false},
    };
    GameEntity* beast = Beast();
    auto root = Tree(beast, {std::make_shared<StalkingBehaviourState>("Stalking")});
    auto* state = dynamic_cast<StalkingBehaviourState*>(root->Modules()[0].get());
    auto& list = *root->Properties();
    for (const auto& c : cases) {
        // The values are written straight into the root's list, over those from the row. Every
        // flag, chance and roll is set anew in each round, so nothing carries over from the case
        // before.
        list.GetProperty<FloatProperty>("Random")->SetValue(c.random);
        for (const char* chance : {"TauntChanceOnTargetBlock", "TauntChanceOnTargetHit", "BlockChanceOnDamageBlock",
                                   "BlockChanceOnDamageReceived"})
            list.GetProperty<FloatProperty>(chance)->SetValue(c.chance);
        list.GetProperty<EventProperty>("OnTargetBlock")->SetValue(c.targetBlock);
        list.GetProperty<EventProperty>("OnTargetHit")->SetValue(c.targetHit);
        list.GetProperty<EventProperty>("OnDamageBlock")->SetValue(c.damageBlock);
        list.GetProperty<EventProperty>("OnDamageReceived")->SetValue(c.damageReceived);
        EXPECT_EQ(state->StalkingCondition(), c.expected)
            << c.targetBlock << c.targetHit << c.damageBlock << c.damageReceived << " R " << c.random << " chance "
            << c.chance;
        // Any raised flag makes the state interruptible, whatever the roll says about the
        // condition itself.
        EXPECT_EQ(state->IsInteruptable(), c.targetBlock || c.targetHit || c.damageBlock || c.damageReceived);
    }
}

TEST_F(BehaviourMachine, StalkingWaitsItsDelayAndNeedsARadius) {
    // The radius of 0 switches stalking off altogether: it is refused before the first entry and
    // again after the delay is over.
    for (const float radius : {4.0f, 0.0f}) {
        auto row = Row("Beast", 4.0f, 1.0f);
        row->StalkingRadius = radius;
        row->StalkingDelay = 10.0f;
        GameEntity* beast = Beast(row);
        auto root = Tree(beast, {std::make_shared<StalkingBehaviourState>("Stalking")});
        auto* state = dynamic_cast<StalkingBehaviourState*>(root->Modules()[0].get());
        EXPECT_EQ(state->Available(), radius != 0.0f) << radius;
        const float entered = Engine::Time::GameTime();
        state->Enter();
        state->Exit();
        // The timer holds a point in game time, not a remaining span. No frame passes between
        // entering and leaving, so it is the entry time plus the delay of 10 s; 9.9 s later the
        // state is still refused, and at 10.1 s it is free again.
        EXPECT_FLOAT_EQ(state->StalkingTimer(), entered + 10.0f);
        EXPECT_FALSE(state->Available()) << radius;
        Frame(9.9f);
        EXPECT_FALSE(state->Available()) << radius;
        Frame(0.2f);
        EXPECT_EQ(state->Available(), radius != 0.0f) << radius;
        beast->Owner()->SetActive(false);
    }
}

TEST_F(BehaviourMachine, ABlockedHitHoldsTheBlockPastItsTimer) {
    GameEntity* beast = Beast();
    auto block = std::make_shared<BlockBehaviour>("Block");
    // Short on purpose: the 0.2 s are long over when the hit comes at 0.5 s, so whatever holds the
    // block after that is the hit.
    block->TimerCondition = std::make_shared<Patterns::Modularity::ScriptableModularSystem::TimerCondition>(0.2f);
    auto root = Tree(beast, {block});
    auto* state = dynamic_cast<BlockBehaviour*>(root->Modules()[0].get());
    ASSERT_NE(state->TimerCondition, block->TimerCondition) << "each creature runs its own timer";
    auto& module = beast->Get<DamageReceiver>()->Block();
    state->Enter();
    EXPECT_TRUE(module.IsActive());
    EXPECT_TRUE(log.Has("Behaviour Block Enter"));
    Frame(0.5f);
    AttackData hit;
    hit.AttackLock = 1.0f;
    // One event reaches two listeners: the root raises its flag, and the state extends its hold by
    // the lock of 1 s, from 0.5 s to 1.5 s. That is why it still runs at 1.4 s and has ended at
    // 1.6 s.
    module.OnBlock().Raise(hit);
    EXPECT_TRUE(root->OnDamageBlock()) << "the root's flag too";
    EXPECT_TRUE(state->IsInteruptable());
    Frame(0.9f);
    EXPECT_FALSE(state->IsEnded()) << "1.4 s in: the timer is up, the stun is not";
    Frame(0.2f);
    EXPECT_TRUE(state->IsEnded()) << "1.6 s in";
    state->Exit();
    EXPECT_FALSE(module.IsActive());
    EXPECT_TRUE(log.Has("Behaviour Block Exit"));
}

TEST_F(BehaviourMachine, TheTauntHappensOncePerTree) {
    auto row = Row("Beast", 4.0f, 1.0f);
    row->SetHealthThreshold(-1.0f);  // any health is above it
    GameEntity* beast = Beast(row);
    auto root = Tree(beast, {std::make_shared<TauntBehaviour>("Taunt")});
    auto* state = dynamic_cast<TauntBehaviour*>(root->Modules()[0].get());
    EXPECT_TRUE(state->IsActive());
    // Passing through the state once marks it as executed. That mark outweighs the health
    // condition, which is as true after the exit as before.
    state->Enter();
    state->Exit();
    EXPECT_TRUE(state->IsExecuted);
    EXPECT_FALSE(state->IsActive()) << "the condition still holds";
}

TEST_F(BehaviourMachine, BackingOffStartsInsideTheMinimalDistanceLessTheStoppingDistance) {
    auto row = Row("Beast", 4.0f, 1.0f);
    row->MinimalDistance = 3.0f;
    GameEntity* beast = Beast(row);
    GameEntity* target = Creature<DamageReceiver>("Rabbit", 0, {0.0f, 0.0f, 0.0f});
    auto root = Tree(beast, {std::make_shared<MinimalDistanceBehaviourState>("Back")});
    auto* state = dynamic_cast<MinimalDistanceBehaviourState*>(root->Modules()[0].get());
    ASSERT_NE(beast->Get<Modules::SmartAIMove>(), nullptr);
    // The limit is 3.0 - 0.5 = 2.5: at 2.4 the creature is too close, at 2.6 it is not. A larger
    // stopping distance would let the target come nearer before the creature backs off.
    beast->Get<Modules::SmartAIMove>()->NavAgent()->SetStoppingDistance(0.5f);
    beast->Get<Modules::SmartAITarget>()->SetTargetObject(target);
    for (const auto& [distance, close] : {std::pair{2.4f, true}, std::pair{2.6f, false}, std::pair{1.0f, true}}) {
        beast->GetTransform().SetPosition({distance, 0.0f, 0.0f});
        EXPECT_EQ(state->TooClose(), close) << distance;
    }
}

}  // namespace

namespace {

using Game::Environment::SmartAI::Behaviour::AnimalStates::EscapeBehaviourState;

TEST_F(BehaviourMachine, AnEscapeOnItsOwnEndsOnANewTargetNotOnALostOne) {
    GameEntity* beast = Beast();
    GameEntity* first = Creature<DamageReceiver>("Rabbit", 0, {0.0f, 0.0f, 4.0f});
    GameEntity* second = Creature<DamageReceiver>("Rabbit", 0, {0.0f, 0.0f, -4.0f});
    auto root = Tree(beast, {std::make_shared<EscapeBehaviourState>("Escape")});
    auto* state = dynamic_cast<EscapeBehaviourState*>(root->Modules()[0].get());
    auto* targets = beast->Get<Modules::SmartAITarget>();
    ASSERT_NE(targets, nullptr);
    EXPECT_TRUE(state->IsActive()) << "without a target the creature is not the stronger";
    targets->SetTargetObject(first);
    // Entering remembers the target being fled from. The end condition compares the present target
    // with this one.
    state->Enter();
    EXPECT_EQ(state->CurrentTarget.Get(), first);
    // Reaching the destination would end the escape as well, so the point is moved out of reach
    // and the target is left as the one thing that can end it.
    state->EscapeDestination = {25.0f, 0.0f, 25.0f};  // far from where it stands
    EXPECT_FALSE(state->IsEnded());
    targets->SetTargetObject(nullptr);
    EXPECT_FALSE(state->IsEnded()) << "a lost target alone does not end it";
    targets->SetTargetObject(second);
    EXPECT_TRUE(state->IsEnded()) << "a new target does";
    // Leaving forgets the target and sets the destination to infinity, which marks that there is
    // no point to run to.
    state->Exit();
    EXPECT_EQ(state->CurrentTarget.Get(), nullptr);
    EXPECT_TRUE(std::isinf(state->EscapeDestination.x) && std::isinf(state->EscapeDestination.z));
}

// A lone creature flees away from its target: the point lies ahead of it, within twice the reaction
// radius (a random nav-mesh point around a centre one radius ahead).
TEST_F(BehaviourMachine, AnEscapeFromATargetBehindHeadsAway) {
    auto row = Row("Beast", 4.0f, 1.0f);
    row->ReactionRadius = 6.0f;
    GameEntity* beast = Beast(row);
    // The same creature flees once from each side, so a destination that is always on one side
    // cannot pass both rounds. Each round gives it a new tree and a new target.
    for (const float behind : {-3.0f, 3.0f}) {
        SCOPED_TRACE(behind);
        GameEntity* hunter = Creature<DamageReceiver>("Rabbit", 0, {0.0f, 0.0f, behind});
        auto root = Tree(beast, {std::make_shared<EscapeBehaviourState>("Escape")});
        auto* state = dynamic_cast<EscapeBehaviourState*>(root->Modules()[0].get());
        beast->Get<Modules::SmartAITarget>()->SetTargetObject(hunter);
        state->Enter();
        const Engine::Vector3 from = beast->GetTransform().Position();
        const Engine::Vector3 point = state->EscapeDestination;
        // The product is negative exactly when the point and the hunter have opposite signs on the
        // z axis: a hunter at -3 needs a point with a positive z.
        EXPECT_LT(point.z * behind, 0.0f) << "away from the hunter";
        // One radius to the centre and at most one more around it: 2 * 6 = 12, with a centimetre
        // for rounding.
        EXPECT_LE(Engine::Vector3::Distance(point, from), 2.0f * row->ReactionRadius + 0.01f);
        state->Exit();
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << log.Dump();
    }
}

}  // namespace

namespace {

using Game::Environment::SmartAI::Behaviour::AnimalStates::EvadeBehaviourState;

// Two limits keep the creature from switching back and forth. With a patrol radius of 10 it starts
// evading beyond 10 and stops within 5. At 9 neither answer is true: an evasion does not start
// there, but one already under way goes on.
TEST_F(BehaviourMachine, AGroupPartFarFromItsLeaderEvadesUntilWithinHalfItsRadius) {
    auto row = Row("Beast", 4.0f, 1.0f);
    row->PatrolRadius = 10.0f;
    GameEntity* leader = Creature<DamageReceiver>("Rabbit", 0, {0.0f, 0.0f, 0.0f});
    GameEntity* beast = Beast(row);
    Pack(leader, beast);
    auto root = Tree(beast, {std::make_shared<EvadeBehaviourState>("Evade")});
    auto* state = dynamic_cast<EvadeBehaviourState*>(root->Modules()[0].get());
    // The distances below mean something only for a part of a group with a leader, so the role is
    // checked first.
    ASSERT_EQ(beast->Get<Modules::AIGroupMember>()->GroupState(), Modules::AIGroupMember::SmartAIState::GroupPart);
    for (const auto& [distance, active, ended] :
         {std::tuple{20.0f, true, false}, std::tuple{9.0f, false, false}, std::tuple{4.9f, false, true}}) {
        beast->GetTransform().SetPosition({distance, 0.0f, 0.0f});
        EXPECT_EQ(state->IsActive(), active) << distance;
        EXPECT_EQ(state->IsEnded(), ended) << distance;
    }
    // Out of the group the same 20 that started an evasion before no longer does, and one that is
    // running counts as ended, so the creature is not stuck on its way to a leader it has lost.
    beast->Get<Modules::AIGroupMember>()->SetGroup(nullptr);
    beast->GetTransform().SetPosition({20.0f, 0.0f, 0.0f});
    EXPECT_FALSE(state->IsActive()) << "alone it never evades";
    EXPECT_TRUE(state->IsEnded());
}

}  // namespace

namespace {

using Game::Environment::SmartAI::Behaviour::AnimalStates::EscapeBehaviourState;
using Game::Environment::SmartAI::Behaviour::AnimalStates::PatrolBehaviourState;

// A patrolling beast (walk 1, run 4, tame health 12 of its 20) on the walkable ground.
class Patrol : public BehaviourMachine {
protected:
    Patrol() {
        // Set before the row is handed to the creature and to the tame module, which takes its
        // health limit from it.
        row->SetTameHealth(12.0f);
        beast = Beast(row);
        Frame();  // the agent is placed on the mesh
        beast->GetOrCreate<Modules::SmartAITame>()->Initialize(row);
        // A speed change is taken at once within a frame time of a third of a second or more.
        Frame(0.5f);
        root = Tree(beast, {std::make_shared<PatrolBehaviourState>("Patrol")});
        state = dynamic_cast<PatrolBehaviourState*>(root->Modules()[0].get());
    }

    // Filled in before the constructor's body runs, which goes on to change it and pass it on.
    std::shared_ptr<AIBehaviourBalance> row = Row("Beast", 4.0f, 1.0f);
    GameEntity* beast = nullptr;
    std::shared_ptr<SmartAIBehaviour> root;
    PatrolBehaviourState* state = nullptr;
};

// The speed blends from walk to run over the 10 to 20 m band of the distance to the patrol point,
// halved while the health is below the tame health.
TEST_F(Patrol, TheSpeedBlendsFromWalkToRunOverTheBandAndHalvesBelowTheTameHealth) {
    struct Case {
        float distance, health, speed;
    };
    // Worked through: 15 m is halfway along the band, so the speed is 1 + 0.5 * (4 - 1) = 2.5. At
    // a health of 11, below 12, it is halved to 1.25. At exactly 12 it is not halved. Below 10 m
    // and above 20 m the speed stays at the walk's 1 and the run's 4.
    const Case cases[] = {
        {5.0f, 20.0f, 1.0f},   {15.0f, 20.0f, 2.5f}, {25.0f, 20.0f, 4.0f},
        {15.0f, 11.0f, 1.25f}, {5.0f, 11.0f, 0.5f},  {15.0f, 12.0f, 2.5f},
    };
    auto* move = beast->Get<Modules::SmartAIMove>();
    auto* agent = beast->Owner()->GetComponent<Engine::NavMeshAgent>();
    auto* receiver = beast->Get<DamageReceiver>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance << " m, health " << c.health);
        receiver->SetMetricHealth(c.health);
        // Starts each case from a standstill, so a speed left by the case before cannot pass for a
        // right answer.
        move->SetSpeed(0.0f);
        // Measured from where the creature stands now, so the distance is exactly the one in the
        // table.
        state->PatrolDestination = beast->GetTransform().Position() + Engine::Vector3(0.0f, 0.0f, c.distance);
        // Called directly, without a frame in between, so the creature does not move before its
        // speed is read.
        state->Invoke();
        EXPECT_NEAR(agent->Speed(), c.speed, 1e-3f);
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << log.Dump();
}

// A tamed creature walks the patrol it is on to its end and starts no other.
TEST_F(Patrol, ATamedCreatureFinishesItsPatrolAndStartsNoOther) {
    struct Case {
        const char* what;
        bool tamed, entered, underway, active;
    };
    // For a wild creature a finished patrol does not stand in the way of the next. Once tamed, it
    // must both have entered the patrol and still be on its way; missing either one makes the
    // state inactive.
    const Case cases[] = {
        {"wild, a patrol done", false, true, false, true},
        {"tamed, not patrolling", true, false, false, false},
        {"tamed, on its way", true, true, true, true},
        {"tamed, arrived", true, true, false, false},
    };
    auto* agent = beast->Owner()->GetComponent<Engine::NavMeshAgent>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The component is never taken off again, so the wild case has to stay first in the table.
        if (c.tamed) beast->GetOrCreate<TameComponent>();
        ASSERT_EQ(beast->Get<Modules::SmartAITame>()->IsTamed(), c.tamed);
        state->IsEntered = c.entered;
        // Having a path or none is what tells the state whether the patrol is still under way. The
        // flag set above cannot tell that by itself.
        if (c.underway)
            agent->SetDestination(beast->GetTransform().Position() + Engine::Vector3(8.0f, 0.0f, 0.0f));
        else
            agent->ResetPath();
        EXPECT_EQ(state->IsActive(), c.active);
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << log.Dump();
}

// A group part flees towards its leader (a random nav-mesh point within its patrol radius of the
// leader), whichever side the target is on; the infinite point an exit leaves is refused by the
// agent with a warning, never an error, and the agent keeps its destination.
TEST_F(BehaviourMachine, AGroupPartFleesToItsLeaderAndTheExitsPointIsRefusedQuietly) {
    auto row = Row("Beast", 4.0f, 1.0f);
    row->PatrolRadius = 3.0f;
    row->ReactionRadius = 6.0f;
    // The den is 20 m from the creature, far more than the reaction radius of 6, so a point near
    // it cannot come from an ordinary flight away from the target.
    const Engine::Vector3 den(20.0f, 0.0f, 0.0f);
    GameEntity* leader = Creature<DamageReceiver>("Rabbit", 0, den);
    GameEntity* beast = Beast(row);
    Pack(leader, beast);
    // The agent has to be placed on the mesh before it can take a destination; the assertion below
    // makes sure of it.
    Frame();
    auto root = Tree(beast, {std::make_shared<EscapeBehaviourState>("Escape")});
    auto* state = dynamic_cast<EscapeBehaviourState*>(root->Modules()[0].get());
    auto* agent = beast->Owner()->GetComponent<Engine::NavMeshAgent>();
    ASSERT_TRUE(agent->IsOnNavMesh());
    // The hunters stand on the far side from the den, between creature and den, and beyond the
    // den. In the last two cases fleeing to the leader even means running towards the hunter.
    for (const float side : {-4.0f, 4.0f, 25.0f}) {
        SCOPED_TRACE(side);
        GameEntity* hunter = Creature<DamageReceiver>("Rabbit", 0, {side, 0.0f, 0.0f});
        beast->Get<Modules::SmartAITarget>()->SetTargetObject(hunter);
        state->Enter();
        // The patrol radius of 3 plus half a metre of slack for the point's place on the mesh.
        EXPECT_LE(Engine::Vector3::Distance(state->EscapeDestination, den), row->PatrolRadius + 0.5f);
        // Entering the state has already sent the agent off; no update is needed for that.
        EXPECT_EQ(agent->Destination(), state->EscapeDestination);
        const Engine::Vector3 kept = agent->Destination();
        state->Exit();
        ASSERT_TRUE(std::isinf(state->EscapeDestination.x));
        // Passes on the infinite point as a move ordered after the exit would. The agent must keep
        // its last real destination and not lose its way.
        beast->Get<Modules::SmartAIMove>()->MoveTo(state->EscapeDestination);
        EXPECT_EQ(agent->Destination(), kept) << "refused";
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << log.Dump();
    // One refusal in each of the three rounds gives at least three warnings; others may come on
    // top, but no errors.
    EXPECT_GE(log.Count(Engine::LogLevel::Warning), 3) << log.Dump();
}

}  // namespace
