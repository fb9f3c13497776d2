#pragma once
// The older creature group, kept beside `AIGroup`: a placed group object whose creature children are
// its members. Its id is the handler id of the `ConstantInstanceID` on its object; without one it
// neither gathers ("Cant Spawn Creeps. No Instance Id."), saves nor checks rows.
//
// - Creation: every `SmartAI` child (inactive ones too, hierarchy order) added; `MaxActiveAIs` their
//   count; `possibleCreeps` one member's object; each member activated and its group-member module
//   bound to this object; a leader chosen.
// - `AddMember(ai)`: out of its old `AIGroup`; a second add logs "[SmartAIGroup] Try To Add
//   Existing!"; the group-member module bound here; the receiver's solid collider on; its death
//   removes it. `RemoveMember(ai)`: "[SmartAiGroup] RemoveMember " + the creature's object text.
// - Leader: the first existing member with an active receiver, kept while its transform lives;
//   checked again after every frame.
// - Enabled: saves at every save and is listed in `GroupList` (a second group of one id logs "[SmartAIGroup]
//   Same " + scene + " " + id and is not listed). Save: one "SmartAISaveData" row per member whose
//   receiver is active, all in one insert-or-replace; earlier rows of the others stay.
// - First frame, the load check: a member whose row has a respawn time at or after the game clock is
//   removed and destroyed as an environment object; a row written by another group logs the
//   exception "{AIGroup] Save Corrupted! Doubled: " + row group + " & " + this group, and the member is
//   removed and its object destroyed (the row stays). A respawn time that does not parse is logged
//   (naming the row's id and the text) and counts as none; the check goes on.
// - `SpawnAi(group, template)` (called by nothing): 1 to `MaxActiveAIs` members around the group,
//   members reused before pool copies are made; then each member is moved onto the mesh near the
//   group ("NavMeshHit" as a warning when no point is found; the member stays).
#include <cstdint>
#include <string>
#include <vector>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Core/ECS/Components/ConstantInstanceID.h"
#include "Game/Core/ECS/Components/GameComponent.h"
#include "Game/Creatures/SmartAI/SmartAISaveData.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Game::CombatSystem {
class DamageReceiver;
}

namespace Game::Environment::SmartAI {
class SmartAI;
}

namespace Game::Environment::SmartAI::Group {

// Obsolete: new content uses `AIGroup` and the group system.
class SmartAIGroup : public Game::Core::Development::Components::GameComponent {
public:
    static constexpr float SpawnRadius = 2.0f;
    static constexpr float SampleDistance = 5.0f;

    static std::vector<Engine::Ref<SmartAIGroup>>& GroupList();

    SmartAIGroup() = default;
    // A copy (a template's) keeps the scene data only.
    SmartAIGroup(const SmartAIGroup& other)
        : GameComponent(other), MaxActiveAIs(other.MaxActiveAIs), possibleCreeps(other.possibleCreeps) {}

    Game::Core::Development::Components::ConstantInstanceID* GroupInstanceId();
    Engine::SceneObject* CurrentAI();
    SmartAI* LeaderAI();
    Engine::Transform* Leader();
    void SetLeader(Engine::Transform* value);

    void InitializeMembers();
    void AddMember(SmartAI* ai);
    void RemoveMember(SmartAI* ai);
    bool HasMember(Patterns::ECS::GameEntity* entity) const;
    bool HasMember(Engine::Transform* transform) const;
    bool HasMember(Game::CombatSystem::DamageReceiver* receiver) const;
    void ChooseLeader();

    void OnSaveHandler(int slot);
    void OnLoadHandler(int unused);
    std::vector<SmartAISaveData> CreateData(std::int32_t groupHandlerId);
    static void SpawnAi(SmartAIGroup* group, Engine::SceneObject* creatureTemplate);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnAfterFrame() override;

    // Scene data.
    std::int32_t MaxActiveAIs = 3;
    std::vector<Engine::Ref<SmartAI>> ActiveAIs;
    std::vector<Engine::Ref<Engine::SceneObject>> possibleCreeps;

private:
    void BindMember(SmartAI& ai);
    void Register();
    static bool Sample(const Engine::Vector3& around, Engine::Vector3& position);

    Engine::Ref<Engine::SceneObject> _currentAI;
    Engine::Ref<SmartAI> _leaderAI;
    Engine::Ref<Engine::Transform> _leader;
    Engine::EventToken _saveToken;
    std::vector<std::pair<Engine::Ref<SmartAI>, Engine::EventToken>> _dieTokens;
};

}  // namespace Game::Environment::SmartAI::Group
