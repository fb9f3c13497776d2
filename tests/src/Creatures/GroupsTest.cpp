// Creature groups: binding, leadership, roles and leaving a group.
#include <gtest/gtest.h>

#include "../Combat/CombatWorld.h"
#include "CreatureWorld.h"
#include "Game/Core/ECS/Components/DestroyComponent.h"
#include "Game/Core/ECS/Components/GroupComponent.h"

using namespace CreatureTests;
using Game::Environment::SmartAI::Group::AIGroup;
using State = Modules::AIGroupMember::SmartAIState;

namespace {

class Groups : public CreatureWorld {
protected:
    // A group entity of game id `id` listing `members`, the first its leader.
    AIGroup* Pack(std::int32_t id, const std::vector<GameEntity*>& members, const std::string& name = "WolfPack") {
        Engine::Runtime::Batch batch(*runtime);
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->AddComponent<GameIdComponent>()->SetHandlerId(id);
        auto* group = object->AddComponent<AIGroup>();
        for (GameEntity* m : members) group->_grouped.emplace_back(m);
        if (!members.empty()) group->_leader = members.front();
        object->AddComponent<GameEntity>();
        return group;
    }
    std::vector<SmartAI*> Wolves(std::int32_t firstId) {
        std::vector<SmartAI*> wolves;
        for (int i = 0; i < 3; ++i)
            wolves.push_back(Creature("Wolf", firstId + i, {-20.0f + 3.0f * static_cast<float>(i), 0.0f, -20.0f}));
        return wolves;
    }
    // Killed by another creature: the body stays (the player's kill would hand out its drop).
    void Kill(GameEntity* e) {
        if (!hunter) hunter = Creature("Crab", 9099, {25.0f, 0.0f, 25.0f});
        e->Get<Game::CombatSystem::DamageReceiver>()->SendDamage(hunter, CombatTests::Attack(10000.0f), nullptr);
    }
    SmartAI* hunter = nullptr;
    static State RoleOf(GameEntity* e) { return e->Get<Modules::AIGroupMember>()->GroupState(); }
};

TEST_F(Groups, MembersAreBoundAndLeadershipPassesDownTheList) {
    std::vector<SmartAI*> w = Wolves(9011);
    AIGroup* pack = Pack(9010, {w[0], w[1], w[2]});
    Frame();
    for (SmartAI* wolf : w) {
        ASSERT_NE(wolf->Get<GroupComponent>(), nullptr);
        EXPECT_EQ(wolf->Get<GroupComponent>()->GroupId(), 9010);
        ASSERT_NE(wolf->Get<TransformComponent>(), nullptr);
        EXPECT_NEAR(wolf->Get<TransformComponent>()->PositionX(), wolf->GetTransform().Position().x, 0.011f);
        ASSERT_NE(wolf->GroupPart(), nullptr);
        EXPECT_EQ(wolf->GroupPart()->Group(), pack);
    }
    EXPECT_EQ(groups->GetGroup(9010), pack);
    EXPECT_EQ(RoleOf(w[0]), State::GroupLeader);
    EXPECT_EQ(RoleOf(w[1]), State::GroupPart);
    EXPECT_TRUE(w[0]->GroupPart()->IsSingleOrLeader());
    EXPECT_FALSE(w[1]->GroupPart()->IsSingleOrLeader());
    EXPECT_TRUE(w[1]->GroupPart()->CompareLeader(&w[0]->GetTransform()));

    // The leader goes, the second is dead: the third leads from the next frame on.
    Kill(w[1]);
    runtime->Destroy(w[0]->Owner());
    Frame();
    Frame();
    EXPECT_EQ(pack->Leader(), w[2]);
    EXPECT_EQ(RoleOf(w[2]), State::GroupLeader);
    // The last living one goes too: no leader, every member is a part.
    runtime->Destroy(w[2]->Owner());
    Frame();
    Frame();
    EXPECT_EQ(pack->Leader(), nullptr);
    EXPECT_EQ(pack->LeaderTransform(), nullptr);
    EXPECT_EQ(RoleOf(w[1]), State::GroupPart);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << log.Dump();
}

TEST_F(Groups, TheSecondMemberLeadsWhenTheFirstGoes) {
    std::vector<SmartAI*> w = Wolves(9011);
    AIGroup* pack = Pack(9010, {w[0], w[1], w[2]});
    Frame();
    runtime->Destroy(w[0]->Owner());
    Frame();
    Frame();
    EXPECT_EQ(pack->Leader(), w[1]);
}

TEST_F(Groups, Roles) {
    std::vector<SmartAI*> w = Wolves(9011);
    // A pet of the player's group: the player leads.
    AIGroup* pets = Pack(9030, {w[0]}, "PlayerGroup");
    pets->SetPlayerGroup(player);
    Frame();
    EXPECT_TRUE(pets->IsPlayerGroup());
    EXPECT_EQ(RoleOf(w[0]), State::GroupPart);
    // No group: single.
    EXPECT_EQ(w[1]->GetOrCreate<Modules::AIGroupMember>()->GroupState(), State::Single);
    // A member module bound to an object that is not an entity: single, whatever its group.
    Engine::SceneObject* stray = Engine::SceneObject::Create("Stray");
    auto* member = stray->AddComponent<Modules::AIGroupMember>();
    member->Initialize(stray->AddComponent<Game::Environment::Effector::OutlineEffector>());
    member->SetGroup(pets);
    EXPECT_EQ(member->GroupState(), State::Single);
    EXPECT_TRUE(member->IsSingleOrLeader());
    EXPECT_FALSE(member->CompareLeader(pets->LeaderTransform()));

    // Duplicates are kept; one removal takes one.
    AIGroup* pack = Pack(9040, {});
    pack->AddMember(w[2]);
    pack->AddMember(w[2]);
    EXPECT_EQ(pack->Grouped().size(), 2u);
    pack->RemoveMember(w[2]);
    EXPECT_EQ(pack->Grouped().size(), 1u);
    EXPECT_TRUE(pack->HasMember(w[2]));
    EXPECT_FALSE(pack->HasMember(nullptr));
}

TEST_F(Groups, TwoGroupsOfOneIdAreBothRegistered) {
    AIGroup* first = Pack(9010, {});
    // The identity system gives a colliding object a new id: the second takes 9010 after that.
    GameEntity* other = nullptr;
    {
        Engine::Runtime::Batch batch(*runtime);
        Engine::SceneObject* object = Engine::SceneObject::Create("WolfPack2");
        object->AddComponent<GameIdComponent>()->SetHandlerId(9050);
        other = object->AddComponent<GameEntity>();
    }
    other->Owner()->GetComponent<GameIdComponent>()->SetHandlerId(9010);
    AIGroup* second = other->Owner()->AddComponent<AIGroup>();
    other->AddModule(second);
    EXPECT_EQ(groups->Groups().size(), 3u) << "the two and the fixture's group of pets";
    EXPECT_EQ(groups->GetGroup(9010), first);
    EXPECT_NE(first, second);
    ASSERT_EQ(log.Count(Engine::LogLevel::Error, "[AIGroupSystem] Same In Scene: "), 1) << log.Dump();
    const auto errors = log.At(Engine::LogLevel::Error);
    EXPECT_EQ(errors.back().text, "[AIGroupSystem] Same In Scene: " + second->Owner()->GetScene()->Name() + " 9010");
    runtime->Destroy(first->Owner());
    Frame();
    EXPECT_EQ(groups->GetGroup(9010), second);
}

TEST_F(Groups, AMemberMarkedForRemovalLeavesItsGroup) {
    std::vector<SmartAI*> w = Wolves(9011);
    AIGroup* pack = Pack(9010, {w[0], w[1], w[2]});
    Frame();
    w[1]->CreateAndAdd<DestroyComponent>();
    EXPECT_FALSE(pack->HasMember(w[1]));
    EXPECT_EQ(pack->Grouped().size(), 2u);
    EXPECT_EQ(w[1]->Get<GroupComponent>(), nullptr);
    EXPECT_EQ(w[1]->Get<TransformComponent>(), nullptr);
    // Without a group component nothing happens.
    SmartAI* loner = Creature("Wolf", 9020);
    loner->GetOrCreate<TransformComponent>();
    loner->CreateAndAdd<DestroyComponent>();
    EXPECT_NE(loner->Get<TransformComponent>(), nullptr);
}

}  // namespace
