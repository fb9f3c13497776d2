/*
 * Component events maintain two lists, the registered groups and those still waiting for setup;
 * `Run` drains the second and then walks the first for missing leaders. An announcement only
 * records the group, and its members are touched in the next `Run`. The group id written to each
 * member there is what later leads `RemoveFromGroup` back to the right group.
 */
#include "Game/Core/ECS/Systems/AIGroupSystem.h"

#include <algorithm>
#include <string>

#include "Game/Core/ECS/Components/DestroyComponent.h"
#include "Game/Core/ECS/Components/GroupComponent.h"
#include "Game/Core/ECS/Components/TransformComponent.h"
#include "Game/Creatures/SmartAI/Modules/AIGroupMember.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/core/Scene.h"

namespace Game::Core::Development::Systems {

using Components::GroupComponent;
using Components::TransformComponent;
using Patterns::ECS::AbstractComponent;
using Patterns::ECS::GameEntity;

void AIGroupSystem::Subscribe() {
    componentEvents_.Subscribe(this, &AIGroupSystem::AddComponent, &AIGroupSystem::RemoveComponent);
}

void AIGroupSystem::Unsubscribe() { componentEvents_.Unsubscribe(); }

AIGroupSystem::AIGroup* AIGroupSystem::GetGroup(std::int32_t gameId) const {
    for (const auto& ref : _groupComponentList)
        if (AIGroup* group = ref.Get(); group && group->GameId() == gameId) return group;
    return nullptr;
}

void AIGroupSystem::AddComponent(AbstractComponent* component) {
    if (auto* group = dynamic_cast<AIGroup*>(component)) {
        const Engine::Ref<AIGroup> ref(group);
        // The same group announced again is still one group.
        if (std::find(_groupComponentList.begin(), _groupComponentList.end(), ref) != _groupComponentList.end()) return;
        const std::int32_t id = group->GameId();
        // Looked up before the push; afterwards the search would find the new group itself and
        // report every group as its own duplicate.
        if (GetGroup(id)) {
            Engine::Scene* scene = group->Owner()->GetScene();
            Engine::Debug::LogError(
                "[AIGroupSystem] Same In Scene: " + (scene ? scene->Name() : std::string()) + " " + std::to_string(id),
                group->Owner());
        }
        _groupComponentList.push_back(ref);
        _notInitializedList.push_back(ref);
        return;
    }
    if (dynamic_cast<Components::DestroyComponent*>(component)) RemoveFromGroup(component->Entity());
}

void AIGroupSystem::RemoveComponent(AbstractComponent* component) {
    auto* group = dynamic_cast<AIGroup*>(component);
    if (!group) return;
    const Engine::Ref<AIGroup> ref(group);
    std::erase(_groupComponentList, ref);
    std::erase(_notInitializedList, ref);
}

void AIGroupSystem::RemoveFromGroup(GameEntity* entity) {
    auto* groupId = entity ? entity->Get<GroupComponent>() : nullptr;
    if (!groupId) return;
    // The group is found through the id on the `GroupComponent`, so that component may only be
    // destroyed after this lookup.
    AIGroup* group = GetGroup(groupId->GroupId());
    if (!group) return;
    group->RemoveMember(entity);
    entity->Destroy<GroupComponent>();
    entity->Destroy<TransformComponent>();
}

void AIGroupSystem::InitializeGroup(AIGroup& group) {
    const std::int32_t id = group.GameId();
    // Walks a copy, so the loop stays valid if the member list changes while components are being
    // created.
    for (const auto& ref : std::vector<Engine::Ref<GameEntity>>(group.Grouped())) {
        GameEntity* member = ref.Get();
        if (!member) continue;
        member->GetOrCreate<GroupComponent>()->SetGroupId(id);
        auto* transform = member->GetOrCreate<TransformComponent>();
        transform->SetPosition(member->GetTransform().Position());
        transform->SetRotation(member->GetTransform().Rotation());
        member->GetOrCreate<Game::Environment::SmartAI::Modules::AIGroupMember>()->SetGroup(&group);
    }
}

void AIGroupSystem::Run() {
    // Taken out whole before the loop: a group announced during setup lands in the emptied member
    // list and waits for the next `Run`.
    const auto fresh = std::move(_notInitializedList);
    _notInitializedList.clear();
    for (const auto& ref : fresh) {
        AIGroup* group = ref.Get();
        GameEntity* entity = group ? group->Entity() : nullptr;
        // With an entity, the group its `Get` returns is set up, which need not be the queued one;
        // without an entity the queued group itself is used. A dead reference gives null on both
        // paths and is skipped.
        if (AIGroup* first = entity ? entity->Get<AIGroup>() : group) InitializeGroup(*first);
    }
    // The copy keeps this loop valid should choosing a leader change the registered list.
    for (const auto& ref : std::vector<Engine::Ref<AIGroup>>(_groupComponentList))
        if (AIGroup* group = ref.Get(); group && !group->Leader()) group->ChooseLeader();
}

}  // namespace Game::Core::Development::Systems
