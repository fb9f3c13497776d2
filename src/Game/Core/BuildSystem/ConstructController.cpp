/*
 * Drives the placing of one construction part from ghost to finished object. TurnOn stores the
 * placement data and starts a routine that keeps calling CheckBuild, which aims from the camera,
 * moves the ghost and writes the verdict into the data's build state and error message. Accept
 * runs the same check once more, then Join commits the part to a matrix or to a save row of its
 * own inside one storage transaction. Cancel, TurnOff and a successful Accept stop the routine
 * before they clear the stored data, and a null placement raised through OnControllerState tells
 * listeners that placing is over.
 */
#include "Game/Core/BuildSystem/ConstructController.h"

#include <algorithm>

#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "CommonCode/Portable/Extensions/Vector3Extensions.h"
#include "Game/Character/Player/Attack/HumanoidAttack.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Constants/Tags.h"
#include "Game/Core/BuildSystem/BuildRootObject.h"
#include "Game/Core/BuildSystem/BuildSaveModule.h"
#include "Game/Core/BuildSystem/MatrixManager.h"
#include "Game/Core/BuildSystem/Replace/ReplaceModule.h"
#include "Game/Core/CraftSystem/CraftController.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Core/Storage/StorageTransaction.h"
#include "Game/Tips/TipsManager.h"
#include "engine/log/Debug.h"
#include "engine/physics/Physics.h"

namespace Game::BuildSystem {

namespace {

constexpr const char* kNoPlace = "Cant place here!";
constexpr const char* kNoTags = "Have to be connected to other construction!";
constexpr const char* kWrongSurface = "Must be placed on ";

void Tip(const std::string& message) {
    if (auto* tips = Game::Tips::TipsManager::Instance()) tips->AddTip(message, 3.0f, 0);
}

std::string ShownTagName(const std::string& tag) {
    const auto& names = Game::Constants::Tags::TagNameMapper();
    const auto it = names.find(tag);
    return it == names.end() ? tag : it->second;
}

}  // namespace

Engine::Event<PlacingDataPtr>& ConstructController::OnControllerState() {
    static Engine::Event<PlacingDataPtr> event;
    return event;
}

Engine::Event<PlacingDataPtr>& ConstructController::OnStructurePlaced() {
    static Engine::Event<PlacingDataPtr> event;
    return event;
}

Engine::AudioSource* ConstructController::BuildingAudio() const {
    auto* player = Game::Player::PlayerObject::Instance();
    auto* attack = player ? player->Attack.Get() : nullptr;
    return attack ? attack->AudioSource() : nullptr;
}

// The member is replaced before the event is raised, so a listener that asks IsActive or
// PlacingData during the event sees the new state. Null ends the placement and is raised as well.
void ConstructController::SetPlacingData(PlacingDataPtr data) {
    placingData_ = std::move(data);
    OnControllerState().Raise(placingData_);
}

void ConstructController::StopCheck() { Engine::StopRoutine(checkRoutine_); }

// The pointer is taken by value, so the coroutine keeps its own share of the data while suspended.
// The check comes before the wait, so the ghost gets its first pose and state without a delay of
// one period.
Engine::Routine ConstructController::CheckRoutine(PlacingDataPtr data) {
    for (;;) {
        CheckBuild(*data);
        co_await Engine::WaitSeconds{CheckPeriod};
    }
}

void ConstructController::TurnOn(PlacingDataPtr data) {
    if (placingData_) {
        Engine::Debug::LogError("[BuildController] -> TurnOn : Already active. Use TurnOff first! ", this);
        return;
    }
    if (!data) return;
    SetPlacingData(data);
    BuildObjectComponent* part = data->BuildObject.Get();
    if (auto* effector = BuildEffector.Get()) effector->GameInitialize(part ? part->Owner() : nullptr);
    if (part) part->StartPlacing();
    StopCheck();
    checkRoutine_ = Engine::StartRoutine(this, CheckRoutine(data));
}

void ConstructController::ReleaseGhost(const Game::BuildSystem::PlacingData& data) {
    if (BuildObjectComponent* part = data.BuildObject.Get())
        Patterns::Pool::SmartPool::Instance()->Despawn(part->Owner());
}

void ConstructController::TurnOff() {
    PlacingDataPtr data = placingData_;
    if (!data) return;
    StopCheck();
    data->SetBuildState(BuildState::Builded);
    ReleaseGhost(*data);
    SetPlacingData(nullptr);
}

void ConstructController::Cancel() {
    PlacingDataPtr data = placingData_;
    if (!data) return;
    StopCheck();
    data->SetBuildState(BuildState::Builded);
    auto* moved = data->ReplaceModule.Get();
    // A moved object is recognised by its replace module together with the absence of a recipe and
    // an item; with either of those, the part is a ghost that goes to the pool.
    if (moved && !data->CraftPivot && !data->ItemRecord) {
        // The object itself goes through the removal chain once its item is back; pooled, it would
        // keep its save row and come back at the next load beside the item.
        moved->MoveToInventory();
    } else {
        ReleaseGhost(*data);
        if (data->CraftPivot)
            Game::Craft::CraftController::RemoveRecords(Game::Craft::CraftController::GetCraftRecords(data->CraftPivot),
                                                        1, true);
    }
    SetPlacingData(nullptr);
}

// Runs as one transaction: throwing Abort makes Run return false, and the steps taken before it
// are undone. An item discarded in the first step is therefore back when the matrix or the save
// row fails.
bool ConstructController::Join(Game::BuildSystem::PlacingData& data, bool& itemGone) {
    BuildObjectComponent* part = data.BuildObject.Get();
    using Game::Inventory::StorageTransaction;
    return StorageTransaction::Run("placing " + part->Owner()->Name(), [&] {
        if (data.ItemRecord) {
            auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorage();
            // Discard returns the amount it could not take, so anything but 0 means the single
            // item is gone. The flag tells Accept to cancel, since trying again would fail in the
            // same way.
            if (!inventory || inventory->Discard(data.ItemRecord, 1) != 0) {
                itemGone = true;
                throw StorageTransaction::Abort("its item is no longer in the inventory");
            }
        }
        if (data.IsConnected() || data.CanBeRoot()) {
            auto* matrices = MatrixManager::Instance();
            const auto* dot = data.ConnectionDot ? &*data.ConnectionDot : nullptr;
            if (!matrices || !matrices->NewElement(data.ConnectionRoot.Get(), part, dot))
                throw StorageTransaction::Abort("the matrix refused the part");
            return;
        }
        auto* entity = part->Entity();
        if (entity && entity->Get<Game::Core::Development::Components::GameIdComponent>())
            Engine::Debug::LogError("Exception: Component Already Exists!", entity);
        // The id has to exist before the row is written, because the row is stored under it.
        part->CreateGameId();
        if (!BuildSaveModule::AddEntity(entity)) throw StorageTransaction::Abort("its save row was not written");
    });
}

bool ConstructController::Accept() {
    PlacingDataPtr data = placingData_;
    if (!data) return false;
    // The routine's last verdict can be a period old and the camera may have turned since, so the
    // spot is tested again at the moment of accepting.
    if (!CheckBuild(*data)) {
        Tip(data->ErrorMessage);
        return false;
    }
    bool itemGone = false;
    if (!Join(*data, itemGone)) {
        if (itemGone) {
            Engine::Debug::LogWarning("[ConstructController] The placed item is no longer held: placement cancelled",
                                      this);
            Cancel();
        } else {
            Tip(kNoPlace);
        }
        return false;
    }
    data->BuildObject->Place(false, true);
    data->SetBuildState(BuildState::Builded);
    if (Audio)
        if (auto* source = BuildingAudio()) Audio->Play(source);
    StopCheck();
    // The local pointer keeps the data alive after the member is cleared, so listeners of
    // OnStructurePlaced still receive it while IsActive is already false.
    SetPlacingData(nullptr);
    OnStructurePlaced().Raise(data);
    return true;
}

void ConstructController::Rotate() {
    PlacingDataPtr data = placingData_;
    BuildObjectComponent* part = data ? data->BuildObject.Get() : nullptr;
    if (!part) return;
    const SciptableObjects::Buildings::CarcassRotationStep* step = nullptr;
    if (CarcassData) {
        const auto& steps = CarcassData->RotationSteps;
        const auto it =
            std::find_if(steps.begin(), steps.end(), [part](const auto& s) { return s.BuildType == part->BuildType; });
        if (it != steps.end()) step = &*it;
    }
    if (!step) {
        Engine::Debug::Log("Cant Rotate This. No Data! ", this);
        return;
    }
    // The step is multiplied on the right, so it turns the part about its own current axes and
    // adds up over calls: two steps of 45 degrees about one axis give 90. It shows at the next
    // check of a snapped ghost; an unsnapped pose uses the camera's yaw alone.
    data->AdditiveRotation = data->AdditiveRotation * step->RotationStep();
}

bool ConstructController::CheckBuild(Game::BuildSystem::PlacingData& data) {
    BuildObjectComponent* ghost = data.BuildObject.Get();
    Engine::Transform* camera = data.RaycastRoot.Get();
    if (!ghost || !camera) {
        data.SetBuildState(BuildState::Error);
        data.ErrorMessage = kNoPlace;
        return false;
    }
    // Pitch and roll are dropped to keep an unsnapped part upright: a camera at (40, 120, 0) gives
    // (0, 120, 0).
    const Engine::Quaternion yaw = Engine::Quaternion::Euler(0.0f, camera->EulerAngles().y, 0.0f);
    Engine::Transform& ghostTransform = ghost->GetTransform();
    Engine::BoxCollider* box = ghost->BuildCollider();
    const auto hits = AimHits(data, MaxLength);
    if (hits.empty()) {
        MissedAim(data, MaxLength);
        return false;
    }
    const Engine::RaycastHit hit = Extensions::Vector3Extensions::Nearest(hits, camera->Position());
    const auto& tags = ghost->Tags();
    // The surface verdict is provisional: a snap found further down turns an Error into Active,
    // which is how a part without tags can be placed at all.
    if (tags.empty()) {
        data.SetBuildState(BuildState::Error);
        data.ErrorMessage = kNoTags;
    } else if (std::find(tags.begin(), tags.end(), hit.collider->Owner()->Tag()) != tags.end()) {
        data.SetBuildState(BuildState::Active);
        ghostTransform.SetPositionAndRotation(hit.point, yaw);
    } else {
        data.SetBuildState(BuildState::Error);
        data.ErrorMessage = kWrongSurface + ShownTagName(tags.front());
    }
    if (!box) {
        // Without its bulk the part cannot be tested against its neighbours.
        data.SetBuildState(BuildState::Error);
        data.ErrorMessage = kNoPlace;
    } else {
        const auto parts = ObjectsFilter<BuildObjectComponent>(FindIntersections(ghost, hit.point, yaw, box), ghost);
        if (ConnectCheck(data, parts, hit.point)) data.SetBuildState(BuildState::Active);
    }
    // The surface branch moves the ghost only on a match, so a rejected spot is posed here. A
    // snapped ghost is Active by now and keeps the pose ConnectCheck gave it.
    if (data.BuildState() == BuildState::Error) ghostTransform.SetPositionAndRotation(hit.point, yaw);
    return data.BuildState() != BuildState::Error;
}

std::vector<Engine::RaycastHit> ConstructController::AimHits(const Game::BuildSystem::PlacingData& data, float length) {
    BuildObjectComponent* ghost = data.BuildObject.Get();
    Engine::Transform* camera = data.RaycastRoot.Get();
    if (!ghost || !camera) return {};
    const Engine::Transform* ghostTransform = &ghost->GetTransform();
    const Engine::BoxCollider* box = ghost->BuildCollider();
    auto hits = Engine::Physics::RaycastAll(camera->Position(), camera->Forward(), length, Engine::Physics::AllLayers);
    // Without this filter the ray could hit the ghost itself, and the ghost would creep towards
    // the camera from check to check.
    std::erase_if(hits, [&](const Engine::RaycastHit& h) {
        return !h.collider || h.collider->GetTransform().Parent() == ghostTransform || h.collider.Get() == box;
    });
    return hits;
}

void ConstructController::MissedAim(Game::BuildSystem::PlacingData& data, float length) {
    BuildObjectComponent* ghost = data.BuildObject.Get();
    Engine::Transform* camera = data.RaycastRoot.Get();
    if (ghost && camera) ghost->GetTransform().SetPosition(camera->Position() + camera->Forward() * length);
    data.SetBuildState(BuildState::Error);
    data.ErrorMessage = kNoPlace;
}

bool ConstructController::ConnectCheck(Game::BuildSystem::PlacingData& data,
                                       const std::optional<std::vector<BuildObjectComponent*>>& buildObjects,
                                       const Engine::Vector3& point) {
    if (!buildObjects) {
        Engine::Debug::LogWarning("(buildObjects == null)");
        return false;
    }
    data.UpdateConnections(*buildObjects, point);
    BuildObjectComponent* ghost = data.BuildObject.Get();
    if (!data.IsConnected() || !ghost) return false;
    BuildRootObject* root = data.ConnectionRoot.Get();
    const auto& dot = *data.ConnectionDot;
    // Rotations apply from right to left: the player's added turn, then the dot's local rotation,
    // then the carcass's. With yaws of 30 for the carcass, 90 for the dot and 45 added, the part
    // ends at 165.
    ghost->GetTransform().SetPositionAndRotation(
        root->DotWorldPosition(dot),
        root->CarcassTransform()->Rotation() * dot.WorldLocalRotation * data.AdditiveRotation);
    return true;
}

std::vector<Engine::Collider*> ConstructController::FindIntersections(BuildObjectComponent*,
                                                                      const Engine::Vector3& hitPoint,
                                                                      const Engine::Quaternion&,
                                                                      Engine::BoxCollider* buildCollider) {
    if (!buildCollider) return {};
    // The radius is the full diagonal of the box, so a size of (2, 3, 6) searches 7 units around
    // the hit point. A sphere looks the same from every side, so the rotation plays no part.
    return Engine::Physics::OverlapSphere(hitPoint, buildCollider->Size().Magnitude(), Engine::Physics::AllLayers,
                                          Engine::QueryTriggerInteraction::Ignore);
}

}  // namespace Game::BuildSystem
