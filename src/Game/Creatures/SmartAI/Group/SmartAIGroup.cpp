/*
 * Gathers the creatures below a placed object into a group, keeps a leader for them and ties the
 * group to the save database. Creation fills ActiveAIs through AddMember, which also hooks
 * RemoveMember to each creature's death. The start step then compares the members with their
 * stored rows, so it needs that list filled first. The leader is held as a transform, with its
 * creature cached beside it. All groups share one static list, which enabling joins and disabling
 * leaves.
 */
#include "Game/Creatures/SmartAI/Group/SmartAIGroup.h"

#include <algorithm>

#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "Game/Creatures/SmartAI/Group/AIGroupSpawner.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Game/Creatures/SmartAI/Modules/AIGroupMember.h"
#include "Game/Creatures/SmartAI/SmartAI.h"
#include "Systems/TimeManager/TimeManager.h"
#include "engine/core/Scene.h"
#include "engine/log/Debug.h"
#include "engine/nav/NavMesh.h"
#include "engine/random/Random.h"

namespace Game::Environment::SmartAI::Group {

ENGINE_TYPE(SmartAIGroup, "Game.Environment.SmartAI.Group.SmartAIGroup")
    .Base<Game::Core::Development::Components::GameComponent>();

using Game::CombatSystem::DamageReceiver;
using Game::Core::Development::Components::ConstantInstanceID;

// The list is built on the first call, so it exists whenever a group first asks for it. It is
// returned by reference because Register and OnDisable edit it in place.
std::vector<Engine::Ref<SmartAIGroup>>& SmartAIGroup::GroupList() {
    static std::vector<Engine::Ref<SmartAIGroup>> list;
    return list;
}

ConstantInstanceID* SmartAIGroup::GroupInstanceId() { return GetComponent<ConstantInstanceID>(); }

Engine::SceneObject* SmartAIGroup::CurrentAI() {
    // The random pick is kept until its object is gone, so repeated calls give the same creature.
    // Dead references are dropped first, and the upper bound of Range is exclusive: with 3 entries
    // the index is 0 to 2. An empty list gives null.
    if (!_currentAI) {
        std::erase_if(possibleCreeps, [](const auto& creep) { return !creep; });
        if (!possibleCreeps.empty())
            _currentAI = possibleCreeps[static_cast<std::size_t>(
                                            Engine::Random::Range(0, static_cast<std::int32_t>(possibleCreeps.size())))]
                             .Get();
    }
    return _currentAI.Get();
}

SmartAI* SmartAIGroup::LeaderAI() {
    // The creature is looked up from the leader's object only when none is cached, as after
    // SetLeader. An object without a SmartAI gives null, and the lookup is tried again on the next
    // call.
    if (!_leaderAI && _leader) _leaderAI = _leader->Owner()->GetComponent<SmartAI>();
    return _leaderAI.Get();
}

Engine::Transform* SmartAIGroup::Leader() {
    // RemoveMember leaves the leader fields alone, so a leader that has left the group is noticed
    // here: its transform is dropped, which lets ChooseLeader run past its first check. With no
    // cached creature the membership test is skipped and the transform stays.
    if (SmartAI* leader = _leaderAI.Get(); leader && !HasMember(static_cast<Patterns::ECS::GameEntity*>(leader)))
        _leader = nullptr;
    if (!_leader) ChooseLeader();
    return _leader.Get();
}

void SmartAIGroup::SetLeader(Engine::Transform* value) {
    _leader = value;
    // The cached creature belongs to the previous leader; without this reset LeaderAI() would go
    // on returning it.
    _leaderAI = nullptr;
}

void SmartAIGroup::ChooseLeader() {
    if (_leader) return;
    // From here the cached creature is stale. If no member qualifies, both leader fields stay
    // empty and a later call tries again.
    _leaderAI = nullptr;
    for (const auto& ref : ActiveAIs) {
        SmartAI* ai = ref.Get();
        if (!ai) continue;
        auto* receiver = ai->Get<DamageReceiver>();
        if (receiver && receiver->IsActive()) {
            _leaderAI = ai;
            _leader = &ai->GetTransform();
            return;
        }
    }
}

void SmartAIGroup::OnCreate() {
    GameComponent::OnCreate();
    InitializeMembers();
}

void SmartAIGroup::InitializeMembers() {
    if (!GroupInstanceId()) {
        Engine::Debug::LogWarning("Cant Spawn Creeps. No Instance Id.", this);
        return;
    }
    std::erase_if(ActiveAIs, [](const auto& ai) { return !ai; });
    ActiveAIs.clear();
    const std::vector<SmartAI*> found = Owner()->GetComponentsInChildren<SmartAI>(true);
    for (SmartAI* ai : found) AddMember(ai);
    // With no creatures found possibleCreeps keeps its scene value; otherwise one random
    // creature's object replaces the whole list.
    if (!found.empty())
        possibleCreeps = {Engine::Ref<Engine::SceneObject>(
            found[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(found.size())))]
                ->Owner())};
    // This overrides the scene value: a group placed with 3 but holding 5 creatures gets 5, which
    // later bounds the count in SpawnAi.
    MaxActiveAIs = static_cast<std::int32_t>(found.size());
    // A copy is walked because activating a creature can run code that changes ActiveAIs, which
    // would invalidate the loop's iterators.
    for (const auto& ref : std::vector<Engine::Ref<SmartAI>>(ActiveAIs))
        if (SmartAI* ai = ref.Get()) {
            ai->SetActive(true);
            ai->GetOrCreate<Modules::AIGroupMember>()->Initialize(this);
        }
    ChooseLeader();
}

// Shared by AddMember and the reuse path of SpawnAi, so a creature brought back gets its module
// bound and its solid collider enabled just as a new one does.
void SmartAIGroup::BindMember(SmartAI& ai) {
    ai.GetOrCreate<Modules::AIGroupMember>()->Initialize(this);
    if (auto* receiver = ai.GetOrCreate<DamageReceiver>())
        if (Engine::Collider* solid = receiver->RigidCollider()) solid->SetEnabled(true);
}

void SmartAIGroup::AddMember(SmartAI* ai) {
    if (!ai) return;
    // The creature leaves its old group before BindMember points its module at this one;
    // afterwards the old group could no longer be read from the module.
    if (auto* member = ai->GroupPart())
        if (AIGroup* old = member->Group()) old->RemoveMember(ai);
    const Engine::Ref<SmartAI> ref(ai);
    if (std::find(ActiveAIs.begin(), ActiveAIs.end(), ref) != ActiveAIs.end())
        Engine::Debug::LogWarning("[SmartAIGroup] Try To Add Existing!", this);
    else
        ActiveAIs.push_back(ref);
    BindMember(*ai);
    // A creature added twice is bound again but subscribed once. A second subscription would call
    // RemoveMember twice for one death.
    const bool listening =
        std::any_of(_dieTokens.begin(), _dieTokens.end(), [&](const auto& t) { return t.first == ref; });
    if (!listening) _dieTokens.emplace_back(ref, ai->OnDieHandler.Add(this, &SmartAIGroup::RemoveMember));
}

void SmartAIGroup::RemoveMember(SmartAI* ai) {
    Engine::Debug::Log("[SmartAiGroup] RemoveMember " + (ai ? ai->ToString() : std::string("null")), this);
    const Engine::Ref<SmartAI> ref(ai);
    std::erase(ActiveAIs, ref);
    // Dropping the subscription with the list entry lets a later AddMember subscribe afresh. The
    // iterator moves on through the result of erase, since the erased one is no longer valid.
    for (auto it = _dieTokens.begin(); it != _dieTokens.end();) {
        if (it->first == ref) {
            if (ai) ai->OnDieHandler.Remove(it->second);
            it = _dieTokens.erase(it);
        } else {
            ++it;
        }
    }
}

bool SmartAIGroup::HasMember(Patterns::ECS::GameEntity* entity) const {
    // Null is refused first, because the reference of a destroyed member also yields null and
    // would otherwise match it.
    return entity && std::any_of(ActiveAIs.begin(), ActiveAIs.end(), [&](const auto& ai) {
               return static_cast<Patterns::ECS::GameEntity*>(ai.Get()) == entity;
           });
}

bool SmartAIGroup::HasMember(Engine::Transform* transform) const {
    return transform && std::any_of(ActiveAIs.begin(), ActiveAIs.end(),
                                    [&](const auto& ai) { return ai && &ai->GetTransform() == transform; });
}

bool SmartAIGroup::HasMember(DamageReceiver* receiver) const {
    return receiver && std::any_of(ActiveAIs.begin(), ActiveAIs.end(), [&](const auto& ai) {
               return ai && ai->template Get<DamageReceiver>() == receiver;
           });
}

void SmartAIGroup::OnEnable() {
    _saveToken = Patterns::SaveSystems::SaveController::OnSave().Add(this, &SmartAIGroup::OnSaveHandler);
    Register();
}

void SmartAIGroup::Register() {
    auto& list = GroupList();
    // Dead references must go before the id comparison below, which dereferences each remaining
    // entry without a check.
    std::erase_if(list, [](const auto& group) { return !group; });
    ConstantInstanceID* id = GroupInstanceId();
    if (!id) return;
    const bool same = std::any_of(list.begin(), list.end(), [&](const auto& group) {
        return group.Get() != this && group->GroupInstanceId() &&
               group->GroupInstanceId()->HandlerId() == id->HandlerId();
    });
    if (same) {
        Engine::Scene* scene = Owner()->GetScene();
        Engine::Debug::LogError(
            "[SmartAIGroup] Same " + (scene ? scene->Name() : std::string()) + " " + std::to_string(id->HandlerId()),
            this);
        return;
    }
    // The search keeps a group that is enabled again while still listed from appearing twice.
    if (std::find(list.begin(), list.end(), Engine::Ref<SmartAIGroup>(this)) == list.end()) list.emplace_back(this);
}

void SmartAIGroup::OnDisable() {
    Patterns::SaveSystems::SaveController::OnSave().Remove(_saveToken);
    std::erase(GroupList(), Engine::Ref<SmartAIGroup>(this));
}

// The argument is not used. The row check runs here rather than in OnCreate, where the members are
// still being gathered.
void SmartAIGroup::OnStart() { OnLoadHandler(0); }

void SmartAIGroup::OnAfterFrame() {
    SmartAI* leader = _leaderAI.Get();
    if (!leader || !leader->Owner()->ActiveInHierarchy()) ChooseLeader();
}

void SmartAIGroup::OnSaveHandler(int /*slot*/) {
    ConstantInstanceID* id = GroupInstanceId();
    if (!id) return;
    Packages::SQLiteDatabase::TableList<SmartAISaveData> rows;
    for (const auto& ref : ActiveAIs) {
        SmartAI* ai = ref.Get();
        if (!ai) {
            Engine::Debug::LogWarning("Null Reference " + Owner()->Name(), this);
            continue;
        }
        auto* receiver = ai->Get<DamageReceiver>();
        if (receiver && receiver->IsActive()) rows.push_back(std::make_shared<SmartAISaveData>(ai, id->HandlerId()));
    }
    // Leaving before the database is fetched means a group with no active members logs no error
    // when there is no slot database.
    if (rows.empty()) return;
    auto db = Game::DataBase::DataBaseManager::GameDataBase();
    if (!db) {
        Engine::Debug::LogError("[SmartAIGroup] No slot database: the group's rows are not saved", this);
        return;
    }
    db->Write(rows, true);
}

void SmartAIGroup::OnLoadHandler(int /*unused*/) {
    ConstantInstanceID* id = GroupInstanceId();
    if (!id) return;
    auto db = Game::DataBase::DataBaseManager::GameDataBase();
    if (!db) return;
    std::shared_ptr<Packages::SQLiteDatabase::TableList<SmartAISaveData>> rows;
    // A failed read is logged and ends the check, so the members stay as they were placed.
    try {
        rows = db->Table<SmartAISaveData>();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("[SmartAIGroup] The creature rows cannot be read: ") + e.what(), this);
        return;
    }
    if (!rows) return;
    const Engine::DateTime now = ::Systems::TimeManager::TimeManager::RuntimeTime();
    // The loop body erases from ActiveAIs, so it walks a copy.
    for (const auto& ref : std::vector<Engine::Ref<SmartAI>>(ActiveAIs)) {
        SmartAI* ai = ref.Get();
        if (!ai) continue;
        auto* gameId = ai->Get<Game::Core::Development::Components::GameIdComponent>();
        if (!gameId) continue;
        const auto it = std::find_if(rows->begin(), rows->end(),
                                     [&](const auto& row) { return row && row->HandlerId == gameId->HandlerId(); });
        if (it == rows->end()) continue;
        const SmartAISaveData& row = **it;
        if (!row.RespawnTime.empty()) {
            const auto respawn = Engine::DateTime::Parse(row.RespawnTime);
            if (!respawn) {
                Engine::Debug::LogError("[SmartAIGroup] Row " + std::to_string(row.HandlerId) +
                                            ": respawn time is not a date: " + row.RespawnTime,
                                        this);
            } else if (now <= *respawn) {
                // With a respawn time of 12:00, a clock at 11:59 or exactly 12:00 removes the
                // creature; at 12:01 it stays and goes on to the group check below.
                std::erase(ActiveAIs, ref);
                ai->EnvironmentDestroy();
                continue;
            }
        }
        if (row.GroupInstanceId != id->HandlerId()) {
            Engine::Debug::LogException("{AIGroup] Save Corrupted! Doubled: " + std::to_string(row.GroupInstanceId) +
                                            " & " + std::to_string(id->HandlerId()),
                                        "Exception", this);
            // Removal comes before destruction, while the creature's death event can still be
            // reached to unsubscribe from it.
            RemoveMember(ai);
            Engine::Runtime::Current().Destroy(ai->Owner());
        }
    }
}

std::vector<SmartAISaveData> SmartAIGroup::CreateData(std::int32_t groupHandlerId) {
    // Only the first member without a respawn module is logged. The rows are still built for all
    // existing members, including those with an inactive receiver, which OnSaveHandler leaves out.
    for (const auto& ref : ActiveAIs)
        if (SmartAI* ai = ref.Get(); ai && !ai->RespawnModule()) {
            Engine::Debug::LogException(ai->BalanceId() + " " + ai->Owner()->Name(), "Exception", this);
            break;
        }
    std::vector<SmartAISaveData> rows;
    for (const auto& ref : ActiveAIs)
        if (SmartAI* ai = ref.Get()) rows.emplace_back(ai, groupHandlerId);
    return rows;
}

bool SmartAIGroup::Sample(const Engine::Vector3& around, Engine::Vector3& position) {
    Engine::NavMeshHit hit;
    // A random point up to 2 units from the centre is the start, and the mesh is searched up to 5
    // units from it, so a result can lie about 7 units away. On failure the output position is
    // left untouched.
    if (!Engine::NavMesh::SamplePosition(around + Engine::Random::InsideUnitSphere() * SpawnRadius, hit, SampleDistance,
                                         1 << Engine::NavMesh::WalkableArea))
        return false;
    position = hit.position;
    return true;
}

void SmartAIGroup::SpawnAi(SmartAIGroup* group, Engine::SceneObject* creatureTemplate) {
    if (!group) return;
    // The upper bound is exclusive, hence the added one: a maximum of 3 gives 1, 2 or 3.
    const std::int32_t count = Engine::Random::Range(1, group->MaxActiveAIs + 1);
    const Engine::Vector3 centre = group->GetTransform().Position();
    for (std::int32_t i = 0; i < count; ++i) {
        if (!creatureTemplate) {
            Engine::Debug::LogWarning("[SmartAIGroup] SpawnAi: no creature template", group);
            continue;
        }
        Engine::Vector3 position = centre;
        // The result can be ignored because a failed search leaves the position at the group's
        // centre.
        Sample(centre, position);
        // The size is read again on each pass, as AddMember grows the list. With one member and a
        // count of 3, pass 0 reuses that member, and passes 1 and 2 each spawn a copy.
        if (i < static_cast<std::int32_t>(group->ActiveAIs.size())) {
            SmartAI* ai = group->ActiveAIs[static_cast<std::size_t>(i)].Get();
            if (!ai) continue;
            ai->SetActive(true);
            if (auto* receiver = ai->Get<DamageReceiver>()) receiver->Health().SetValue(receiver->Health().MaxValue());
            group->BindMember(*ai);
            continue;
        }
        Engine::SceneObject* copy = Patterns::Pool::SmartPool::Instance()->Spawn(
            creatureTemplate, position, Engine::Quaternion::Identity(), &group->GetTransform(), Engine::Vector3::One());
        SmartAI* ai = copy ? copy->GetComponent<SmartAI>() : nullptr;
        if (!ai) continue;
        group->AddMember(ai);
        if (auto* receiver = ai->Get<DamageReceiver>()) receiver->Health().SetValue(receiver->Health().MaxValue());
    }
    // This pass places every existing member, including those beyond the count, and it also runs
    // when the template was null.
    for (const auto& ref : std::vector<Engine::Ref<SmartAI>>(group->ActiveAIs)) {
        SmartAI* ai = ref.Get();
        if (!ai) continue;
        Engine::Vector3 position;
        if (Sample(centre, position))
            ai->GetTransform().SetPosition(position);
        else
            Engine::Debug::LogWarning("NavMeshHit", group);
    }
}

}  // namespace Game::Environment::SmartAI::Group
