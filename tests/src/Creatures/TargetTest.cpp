// The target module: what a creature remembers of its attackers, how it searches, and strength.
#include <gtest/gtest.h>

#include "../Combat/CombatWorld.h"
#include "CreatureWorld.h"
#include "Game/CombatSystem/DamageReceiverList.h"
#include "Game/Creatures/SmartAI/Group/AIGroup.h"

using namespace CreatureTests;
using Game::CombatSystem::DamageReceiver;
using Game::DataBase::Classes::SourceBalance;
using Game::Environment::SmartAI::Group::AIGroup;
using ReceiverList = SciptableObjects::SerializableList::DamageReceiverList;

namespace {

// Step length shared by Run and by the group test that drives its frames by hand. The timing
// checks below leave room for more than one such step.
constexpr float kStep = 0.1f;

// Fixture holding one registry that stands in for the list a search queries. Creating a creature
// does not put it there: it becomes a candidate only after List is called for it or after it hits
// the searcher. That lets each test tell a target found by the query from one remembered as an
// attacker.
class Targets : public CreatureWorld {
protected:
    Targets() { registry = std::make_shared<ReceiverList>("Damagable"); }

    static DamageReceiver* Receiver(GameEntity* e) { return e->Get<DamageReceiver>(); }
    // `seconds` of game time in steps of 0.1 s.
    void Run(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f), kStep); }
    // A creature whose search looks in the test's registry (which lists `listed` receivers only).
    SmartAI* Searcher(const std::string& kind, std::int32_t id, Engine::Vector3 at = {}) {
        // The module's list is replaced after creation, so Target() must already exist here; a
        // kind whose module is made later has to be wired by hand once a frame has passed, as the
        // Stone test does.
        SmartAI* creature = Creature(kind, id, at);
        creature->Target()->DamagableList = registry;
        return creature;
    }
    // The registry takes a reference to the receiver component, not to the entity, so the entity
    // must have a DamageReceiver.
    void List(GameEntity* e) { registry->AddModule(Engine::Ref<DamageReceiver>(Receiver(e))); }
    // Its own copy of its balance row (changing it changes this creature only).
    static std::shared_ptr<SourceBalance> OwnRow(GameEntity* e) {
        // The handler must already hold a row, because it is dereferenced to make the copy. The
        // tests keep editing the returned pointer after it is handed over, so handler and test
        // have to share this one object.
        auto* handler = e->Get<BalanceHandlerComponent>();
        auto row = std::make_shared<SourceBalance>(*handler->SourceBalance());
        handler->SetSourceBalance(row);
        return row;
    }
    // Builds a group by filling its fields directly. The first member becomes leader; with
    // playerGroup the group is tied to the player instead and no leader is set here. An empty,
    // non-player pack ends up with neither.
    AIGroup* Pack(const std::vector<GameEntity*>& members, bool playerGroup = false) {
        Engine::Runtime::Batch batch(*runtime);
        Engine::SceneObject* object = Engine::SceneObject::Create("Pack");
        object->AddComponent<GameIdComponent>()->SetHandlerId(9500);
        auto* group = object->AddComponent<AIGroup>();
        for (GameEntity* m : members) group->_grouped.emplace_back(m);
        if (playerGroup)
            group->SetPlayerGroup(player);
        else if (!members.empty())
            group->_leader = members.front();
        // Added last, when the id, the member list and the leader or player are already in place.
        object->AddComponent<GameEntity>();
        return group;
    }

    std::shared_ptr<ReceiverList> registry;
};

// The crab is never put in the registry, so the wolf can know it only through the hit. The second
// case shows that a new hit restarts the 15 s instead of adding to it: 10 + 15 = 25, not 30.
TEST_F(Targets, AHitKeepsTheAttackerACandidateAtAnyDistanceUntil15sAfterTheLastHit) {
    struct Case {
        const char* name;
        float secondHit;  // < 0: none
        float remembered;
    };
    const Case cases[] = {{"one hit", -1.0f, 15.0f}, {"a second hit at 10 s", 10.0f, 25.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmartAI* wolf = Searcher("Wolf", 1);
        SmartAI* crab = Creature("Crab", 2, {25.0f, 0.0f, 25.0f});  // far outside the reaction radius
        Frame();
        wolf->Target()->AddEnemyByDamage(Receiver(crab));
        float t = 0.0f;
        if (c.secondHit >= 0.0f) {
            Run(c.secondHit);
            t = c.secondHit;
            wolf->Target()->AddEnemyByDamage(Receiver(crab));
        }
        // Stops 0.8 s before the limit. One hit: 15 - 0.8 = 14.2 s. Second hit at 10 s: 25 - 0.8 -
        // 10 = 14.2 s more, so the check falls at 24.2 s.
        Run(c.remembered - 0.8f - t);
        EXPECT_EQ(wolf->Target()->TargetObject(), crab) << "still remembered";
        EXPECT_EQ(wolf->Target()->DamageEnemies().size(), 1u) << "listed once";
        // Crosses the limit to 0.8 s past it, at 15.8 s or 25.8 s. The margin on both sides
        // absorbs the intervals at which forgetting and searching run.
        Run(1.6f);
        EXPECT_TRUE(wolf->Target()->DamageEnemies().empty());
        EXPECT_EQ(wolf->Target()->TargetObject(), nullptr) << "forgotten";
        // Both creatures go before the next case, which creates them again with the same ids; the
        // frame lets the destruction take effect.
        runtime->Destroy(wolf->Owner());
        runtime->Destroy(crab->Owner());
        Frame();
    }
}

TEST_F(Targets, AHitOnTheCreatureReportsTheSenderAndRaisesAggression) {
    SmartAI* crab = Creature("Crab", 2, {25.0f, 0.0f, 25.0f});
    // The module made by the creature system, and one the template carries (enabled before it is bound).
    SmartAI* wolves[] = {Creature("Wolf", 1), Creature<Modules::SmartAITarget>("Wolf", 3, {3.0f, 0.0f, 0.0f})};
    Frame();
    for (SmartAI* wolf : wolves) {
        SCOPED_TRACE(wolf->Get<GameIdComponent>()->HandlerId());
        EXPECT_EQ(wolf->Target()->AggressionDelta(), 0);
        // Goes through the receiver instead of calling AddEnemyByDamage, so it covers the link
        // from damage to target module. The delta moves from 0 to 1 with this single hit.
        Receiver(wolf)->SendDamage(crab, CombatTests::Attack(1.0f), nullptr);
        EXPECT_EQ(wolf->Target()->AggressionDelta(), 1);
        ASSERT_EQ(wolf->Target()->DamageEnemies().size(), 1u) << "both roads report one attacker once";
        EXPECT_EQ(wolf->Target()->DamageEnemies()[0].Get(), Receiver(crab));
        // Ignored: none, itself.
        wolf->Target()->AddEnemyByDamage(nullptr);
        wolf->Target()->AddEnemyByDamage(Receiver(wolf));
        EXPECT_EQ(wolf->Target()->DamageEnemies().size(), 1u);
    }
}

// The member is the one hit, yet its own list stays empty and the leader's gains the crab. The
// leader then finds it by its own search, and the member gets it by copying.
TEST_F(Targets, GroupMembersReportToTheirLeaderAndCopyItsTarget) {
    SmartAI* leader = Searcher("Wolf", 1);
    SmartAI* member = Searcher("Wolf", 2, {2.0f, 0.0f, 0.0f});
    SmartAI* crab = Creature("Crab", 3, {25.0f, 0.0f, 25.0f});
    Pack({leader, member});
    Frame();
    ASSERT_TRUE(member->GroupPart()->IsGroupPart());
    member->Target()->AddEnemyByDamage(Receiver(crab));
    EXPECT_TRUE(member->Target()->DamageEnemies().empty());
    ASSERT_EQ(leader->Target()->DamageEnemies().size(), 1u);
    std::vector<GameEntity*> leaderTargets;
    // Negative means not seen yet; each time is written once, at the first frame where the target
    // matches.
    float leaderPicked = -1.0f, memberCopied = -1.0f, t = 0.0f;
    // 20 frames of 0.1 s give 2 s for both the leader's search and the member's copy.
    for (int i = 0; i < 20; ++i) {
        Frame(kStep);
        t += kStep;
        if (leaderPicked < 0.0f && leader->Target()->TargetObject() == crab) leaderPicked = t;
        if (memberCopied < 0.0f && member->Target()->TargetObject() == crab) memberCopied = t;
    }
    ASSERT_GE(leaderPicked, 0.0f) << "the attacker is a candidate of the leader's search";
    ASSERT_GE(memberCopied, 0.0f);
    // The member may lag by one copy interval of 0.5 s; the small extra covers rounding in the
    // summed float time.
    EXPECT_LE(memberCopied - leaderPicked, 0.5f + 1e-3f);
}

// A group tied to the player has no leader to report to or copy from, so the pet keeps its
// attacker and searches alone. The log check shows that it never even tried to reach a leader's
// module.
TEST_F(Targets, APetNeitherForwardsNorCopies) {
    SmartAI* pet = Searcher("Wolf", 1);
    SmartAI* crab = Creature("Crab", 3, {25.0f, 0.0f, 25.0f});
    AIGroup* group = Pack({pet}, true);
    Frame();
    ASSERT_EQ(pet->GroupPart()->Group(), group);
    pet->Target()->AddEnemyByDamage(Receiver(crab));
    EXPECT_EQ(pet->Target()->DamageEnemies().size(), 1u) << "kept, not forwarded";
    Run(1.0f);
    EXPECT_EQ(pet->Target()->TargetObject(), crab) << "searched for itself";
    EXPECT_EQ(log.Count("leaderTargetComponent"), 0);
}

TEST_F(Targets, TheFilterAndTheNearest) {
    // The wolf stands at the origin, so the crabs' coordinates give their distances directly: 3
    // for near, 6 for far.
    SmartAI* wolf = Searcher("Wolf", 1);
    SmartAI* near = Creature("Crab", 2, {3.0f, 0.0f, 0.0f});
    SmartAI* far = Creature("Crab", 3, {6.0f, 0.0f, 0.0f});
    Frame();
    // An attacker of food chain -1 is never a target, hit or not.
    OwnRow(near)->SetFoodChain(-1);
    // The excluded crab is listed, nearer and an attacker as well, so nothing but its food chain
    // can explain why the one at 6 wins.
    List(near);
    List(far);
    wolf->Target()->AddEnemyByDamage(Receiver(near));
    Run(1.0f);
    EXPECT_EQ(wolf->Target()->TargetObject(), far);

    // Equal distances: the first listed wins, attackers before the query's results.
    SmartAI* other = Creature("Crab", 4, {0.0f, 0.0f, -6.0f});
    Frame();
    List(other);
    // Both far and other are 6 away, but only other has hit the wolf. Attackers are examined first
    // and an equal distance does not replace the current best, so the target changes to other.
    wolf->Target()->AddEnemyByDamage(Receiver(other));
    Run(1.0f);
    EXPECT_EQ(wolf->Target()->TargetObject(), other);
    // Itself listed in the registry is never its own target.
    List(wolf);
    // At distance 0 the wolf would beat every candidate if the search did not skip its own
    // receiver.
    Run(1.0f);
    EXPECT_EQ(wolf->Target()->TargetObject(), other);
}

// Without the row the reaction radius is 0, so even a listed crab 1 unit away is not found.
// Attackers bypass the radius, which is why the same crab becomes the target after one hit.
TEST_F(Targets, WithoutABehaviourRowOnlyAttackersAreCandidates) {
    SmartAI* stone = Creature("Stone", 1);  // no behaviour row: activation made its target module
    SmartAI* crab = Creature("Crab", 2, {1.0f, 0.0f, 0.0f});
    Frame();
    ASSERT_NE(stone->Target(), nullptr);
    stone->Target()->DamagableList = registry;
    List(crab);
    Run(1.0f);
    EXPECT_EQ(stone->Target()->TargetObject(), nullptr) << "radius 0";
    stone->Target()->AddEnemyByDamage(Receiver(crab));
    Run(1.0f);
    EXPECT_EQ(stone->Target()->TargetObject(), crab);
}

TEST_F(Targets, DeactivationEndsBothRoutinesAndKeepsTheLists) {
    SmartAI* wolf = Searcher("Wolf", 1);
    SmartAI* crab = Creature("Crab", 2, {25.0f, 0.0f, 25.0f});
    Frame();
    wolf->Target()->AddEnemyByDamage(Receiver(crab));
    wolf->Owner()->SetActive(false);
    // Longer than the 15 s memory, so an entry that survives proves that the forgetting routine
    // stopped as well as the search.
    Run(20.0f);
    EXPECT_EQ(wolf->Target()->DamageEnemies().size(), 1u) << "no forgetting while asleep";
    EXPECT_EQ(wolf->Target()->TargetObject(), nullptr) << "no search while asleep";
    wolf->Target()->AddEnemyByDamage(Receiver(crab));  // ignored while inactive
    // Waking is what empties both lists; until then they stay as they were when the creature went
    // to sleep.
    wolf->SetActive(true);
    EXPECT_TRUE(wolf->Target()->DamageEnemies().empty());
    EXPECT_TRUE(wolf->Target()->Enemies().empty());
}

TEST_F(Targets, ALeaderWithoutATargetModuleIsLoggedEveryHalfSecond) {
    SmartAI* leader = Creature("Wolf", 1);
    SmartAI* member = Creature("Wolf", 2, {2.0f, 0.0f, 0.0f});
    Pack({leader, member});
    Frame();
    leader->Destroy<Modules::SmartAITarget>();
    Frame();
    ASSERT_EQ(leader->Get<Modules::SmartAITarget>(), nullptr);
    // Drops whatever the removal itself logged, so the count covers just the 2 s run.
    log.Clear();
    member->Target()->SetTargetObject(player);
    Run(2.0f);
    const int count = log.Count(Engine::LogLevel::Exception, "leaderTargetComponent");
    // 2 s at one message per 0.5 s gives about 4; one either way allows for where the interval
    // starts.
    EXPECT_GE(count, 3);
    EXPECT_LE(count, 5);
    EXPECT_EQ(member->Target()->TargetObject(), player) << "the member keeps its target";
}

TEST_F(Targets, StrengthAgainstTheOthersFoodChain) {
    SmartAI* wolf = Creature("Wolf", 1);
    SmartAI* strong = Creature("Donkey", 2, {5.0f, 0.0f, 0.0f});
    SmartAI* weak = Creature("Rabbit", 3, {-5.0f, 0.0f, 0.0f});
    SmartAI* rowless = Creature("Crab", 4, {0.0f, 0.0f, 5.0f});
    SmartAI* crab = Creature("Crab", 5, {25.0f, 0.0f, 25.0f});
    Frame();
    // The wolf's power is its food chain plus aggression, 2 + 1 = 3, plus the delta raised by
    // hits. IsWeaker holds when the other's food chain is above that power, IsStronger when it is
    // below, and equality gives neither.
    auto own = OwnRow(wolf);
    own->SetFoodChain(2);
    own->SetAggression(1);
    OwnRow(strong)->SetFoodChain(3);
    OwnRow(weak)->SetFoodChain(4);
    rowless->Get<BalanceHandlerComponent>()->SetSourceBalance(nullptr);
    struct Case {
        const char* name;
        GameEntity* other;
        bool hit;
        bool weaker, stronger;
    };
    // The case with the hit has to stay last, since the raised delta persists: with power 4, the
    // food chain of 4 would no longer count as weaker.
    const Case cases[] = {
        {"3 against power 3: neither", strong, false, false, false},
        {"4 against power 3: weaker", weak, false, true, false},
        {"no row: neither", rowless, false, false, false},
        {"none: neither", nullptr, false, false, false},
        {"3 against power 4 after a hit: stronger", strong, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.hit) Receiver(wolf)->SendDamage(crab, CombatTests::Attack(1.0f), nullptr);
        EXPECT_EQ(wolf->Target()->IsWeaker(c.other), c.weaker);
        EXPECT_EQ(wolf->Target()->IsStronger(c.other), c.stronger);
    }
}

}  // namespace
