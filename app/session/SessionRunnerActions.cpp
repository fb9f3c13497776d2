// The playing actions of the session runner: gathering, workbenches, crafting, equipping, eating, building
// and the dump.
// Each goes through the game's own controllers (the interaction, crafting and equipment controllers)
// as the screens would, and fails with the reason when the game refuses or nothing happens.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <vector>

#include "SessionRunner.h"
#include "Game/Character/EquipSystem/EquipController.h"
#include "Game/Character/Humanoid/HumanoidController.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Core/BuildSystem/BuildCameraComponent.h"
#include "Game/Core/BuildSystem/BuildController.h"
#include "Game/Core/BuildSystem/BuildObjectComponent.h"
#include "Game/Core/BuildSystem/UI/BuildRecipesUIController.h"
#include "Game/Core/BuildSystem/ConstructController.h"
#include "Game/Core/CraftSystem/CraftController.h"
#include "Game/Core/CraftSystem/CraftModel.h"
#include "Game/Core/CraftSystem/Workbenches/WorkbenchController.h"
#include "Game/Core/CraftSystem/Workbenches/WorkbenchModule.h"
#include "Game/Core/Interaction/InteractionController.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Game/Core/Interaction/InteractionProgressController.h"
#include "Game/Core/Interaction/InteractionUsingController.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Drop/DropModule.h"
#include "Game/Tips/TipsManager.h"
#include "Game/UI/ContextMenuController.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/text/Invariant.h"

namespace AppHost {

namespace {

using Game::Craft::CraftController;
using Game::Craft::CraftModel;
using Game::Interaction::InteractableModule;
using Game::Interaction::InteractionController;

// Closer than this the player stops walking and waits for the interaction target.
constexpr float kStopDistance = 0.4f;
// The build camera's aim while a build action runs.
constexpr const char* kAimName = "SessionBuildAim";
constexpr float kAimHeight = 12.0f;
constexpr const char* kMenuName = "SessionBuildMenu";

// ": " + the tip on screen, or nothing.
std::string TipShown() {
    auto* tips = Game::Tips::TipsManager::HasInstance() ? Game::Tips::TipsManager::Instance() : nullptr;
    const auto& queue = tips ? tips->Queue() : std::vector<std::shared_ptr<Game::Tips::GameTip>>{};
    return queue.empty() || !queue.back() ? std::string() : ": " + queue.back()->Message;
}

struct OnExit {
    std::function<void()> run;
    ~OnExit() { run(); }
};

std::string Fixed(float value, int digits) { return Engine::Invariant::FormatFixed(value, digits); }

std::vector<std::string> Stacks(const std::shared_ptr<Game::Inventory::ItemStorage>& storage) {
    std::vector<std::pair<int, std::string>> rows;
    if (storage)
        for (const auto& record : storage->AllRecords()) {
            std::string line = "  slot " + std::to_string(record->SlotId().value_or(-1)) + ": " + record->Name() +
                               " x" + std::to_string(record->Count());
            if (record->Durability() != 0) line += " (durability " + std::to_string(record->Durability()) + ")";
            rows.emplace_back(record->SlotId().value_or(-1), line);
        }
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> lines;
    for (auto& [slot, line] : rows) lines.push_back(std::move(line));
    return lines;
}

}  // namespace

Engine::SceneObject* SessionRunner::Approach(const std::string& name, const char* what,
                                             const std::function<bool(Engine::SceneObject&)>& accepts) {
    auto* interaction = InteractionController::Instance();
    auto* body = PlayerController() ? &PlayerController()->Owner()->GetTransform() : nullptr;
    if (!interaction || !body) throw StepFailed{std::string("there is no player to ") + what + " with"};
    Engine::SceneObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    bool named = false;
    for (auto* option : runtime_.FindObjectsOfType<InteractableModule>()) {
        Engine::SceneObject* object = option->Owner();
        if (!object || object->Name() != name || object->DestroyPending() || !accepts(*object)) continue;
        named = true;
        if (!object->ActiveInHierarchy() || !option->Enabled() || !option->IsActive()) continue;
        const float distance = (object->GetTransform().Position() - body->Position()).Magnitude();
        if (distance < bestDistance) best = object, bestDistance = distance;
    }
    if (!best)
        throw StepFailed{named ? name + " cannot be used now (it grows back or is switched off)"
                               : std::string("there is no ") + name + " to " + what};
    const Engine::Ref<Engine::SceneObject> target(best);
    auto reached = [&] {
        InteractableModule* current = interaction->Target();
        return current && target && current->Owner() == target.Get();
    };
    // The stick in the body's own frame, pointing at the object, until the interaction selects it.
    bool ok = false;
    {
        OnExit release{[] { SendStick(Engine::Vector2()); }};
        ok = WaitFor([&] {
            if (reached() || !target) return true;
            Engine::Vector3 way = target->GetTransform().Position() - body->Position();
            way.y = 0.0f;
            const float length = way.Magnitude();
            Engine::Vector2 stick;
            if (length > kStopDistance) {
                way = way / length;
                stick = Engine::Vector2(Engine::Vector3::Dot(way, body->Right()),
                                        Engine::Vector3::Dot(way, body->Forward()));
            }
            SendStick(stick);
            return false;
        });
    }
    if (!target) throw StepFailed{name + " went away while the player walked to it"};
    if (!ok || !reached()) throw StepFailed{"could not reach " + name + TimedOut()};
    return target.Get();
}

// Holds the interaction target's option for its time; the object the player used.
static void HoldTarget(const std::string& name, const std::function<bool(const std::function<bool()>&)>& waitFor,
                       std::string& problem) {
    auto* interaction = InteractionController::Instance();
    InteractableModule* option = interaction ? interaction->Target() : nullptr;
    if (!option) {
        problem = "nothing to use at " + name;
        return;
    }
    int completed = 0;
    auto& event = Game::Interaction::InteractionProgressController::OnInteractionComplete();
    const Engine::EventToken token = event.Add([&completed] { ++completed; });
    OnExit remove{[&] { event.Remove(token); }};
    interaction->Use(option);
    waitFor([&] { return completed > 0 || !Game::Interaction::InteractionUsingController::IsRunning(); });
    if (completed == 0) problem = "the use of " + name + " broke off";
}

void SessionRunner::Gather(const SessionStep& step) {
    Approach(step.argument, "gather",
             [](Engine::SceneObject& object) { return object.GetComponent<Game::Drop::DropModule>() != nullptr; });
    std::string problem;
    HoldTarget(
        step.argument, [this](const std::function<bool()>& c) { return WaitFor(c); }, problem);
    if (!problem.empty()) throw StepFailed{problem};
}

void SessionRunner::UseBench(const SessionStep& step) {
    using Game::Craft::Workbenches::WorkbenchModule;
    Engine::SceneObject* object = Approach(
        step.argument, "use", [](Engine::SceneObject& o) { return o.GetComponent<WorkbenchModule>() != nullptr; });
    const Engine::Ref<WorkbenchModule> bench(object->GetComponent<WorkbenchModule>());
    std::string problem;
    HoldTarget(
        step.argument, [this](const std::function<bool()>& c) { return WaitFor(c); }, problem);
    if (!problem.empty()) throw StepFailed{problem};
    auto* benches = Game::Craft::Workbenches::WorkbenchController::Instance();
    if (!bench || !benches || benches->ActiveWorkbench() != bench.Get())
        throw StepFailed{step.argument + " did not open"};
}

void SessionRunner::Craft(const SessionStep& step) {
    auto* model = runtime_.FindObjectOfType<CraftModel>();
    auto* crafter = CraftController::Instance();
    if (!model || !crafter) throw StepFailed{"there is no crafting in this scene"};
    std::int32_t id = 0;
    if (!Game::Constants::BalanceConverter::ToId(step.argument, id))
        throw StepFailed{"there is no item named " + step.argument};
    const Game::Craft::CraftRuntimeData state = model->CraftRuntimeData();
    const std::string place = state.WorkbenchType == 0 ? "by hand" : "at the open workbench";
    Game::Craft::CraftPivots group;
    for (const auto& row : state.AvailableRecipes)
        if (row && row->ResultId == id) {
            for (const auto& other : state.AvailableRecipes)
                if (other && other->RecepieId == row->RecepieId) group.push_back(other);
            break;
        }
    if (group.empty()) throw StepFailed{"no recipe makes " + step.argument + " " + place};
    if (const auto& process = model->Process(); process && process->IsInitialized())
        throw StepFailed{"a craft is running " + place + "; wait until crafted first"};
    model->SelectRecipe(group);
    model->SetMultiplier(step.count);
    const auto data = model->CraftRuntimeData();
    if (const auto can = model->CanCraft(data); can != Game::Craft::CanCraftResult::Yes)
        throw StepFailed{"cannot craft " + step.argument + " " + place + ": " + Engine::TypeRegistry::EnumName(can)};
    crafter->TryStartCraft(data);
    const auto& process = model->Process();
    if (!process || !process->IsInitialized()) throw StepFailed{"the craft of " + step.argument + " did not start"};
}

void SessionRunner::WaitUntilCrafted() {
    auto* model = runtime_.FindObjectOfType<CraftModel>();
    const auto process = model ? model->Process() : nullptr;
    if (!process || !process->IsInitialized()) throw StepFailed{"nothing is being crafted"};
    inWait_ = true;
    const bool done =
        WaitFor([&] { return !process->IsInitialized() || process->CraftState == Game::Craft::CraftStates::Take; });
    inWait_ = false;
    if (!done) throw StepFailed{"the craft did not finish" + TimedOut()};
}

void SessionRunner::TakeCrafted() {
    auto* model = runtime_.FindObjectOfType<CraftModel>();
    auto* crafter = CraftController::Instance();
    const auto process = model ? model->Process() : nullptr;
    if (!crafter || !process || !process->IsInitialized()) throw StepFailed{"no finished craft waits to be taken"};
    if (process->CraftState != Game::Craft::CraftStates::Take) throw StepFailed{"the craft is not finished yet"};
    crafter->TakeCrafted(process, true);
    if (process->IsInitialized()) throw StepFailed{"the crafted items do not fit in the inventory"};
}

void SessionRunner::Equip(const SessionStep& step) {
    std::int32_t id = 0;
    if (!Game::Constants::BalanceConverter::ToId(step.argument, id))
        throw StepFailed{"there is no item named " + step.argument};
    auto* equip = Game::Character::EquipSystem::EquipController::Instance();
    auto worn = equip && equip->Model() ? equip->Model()->EquipStorage() : nullptr;
    if (!worn) throw StepFailed{"there is no equipment in this scene"};
    auto isItem = [id](const Game::Inventory::ItemRecord& r) { return r.Id() == id; };
    auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorage();
    auto record = inventory ? inventory->FilteredRecord(isItem) : nullptr;
    if (!record) {
        // A crafted or taken item may have gone to the equipment by itself.
        if (!worn->FilteredRecord(isItem)) throw StepFailed{"there is no " + step.argument + " in the inventory"};
        Engine::Debug::Log("[Session] " + step.argument + " is equipped already");
        return;
    }
    equip->TryEquip(record);
    if (!worn->FilteredRecord(isItem)) throw StepFailed{step.argument + " was not equipped"};
}

void SessionRunner::Eat(const SessionStep& step) {
    using Game::Constants::BalanceConverter;
    std::int32_t id = 0;
    if (!BalanceConverter::ToId(step.argument, id)) throw StepFailed{"there is no item named " + step.argument};
    if (BalanceConverter::ToItemType(id) != Game::Constants::ItemTypes::Consumable)
        throw StepFailed{step.argument + " is not eaten or drunk (only consumables are)"};
    auto* menu = Game::UI::ContextMenuController::Instance();
    auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorage();
    if (!menu || !inventory) throw StepFailed{"there is no inventory to eat from in this scene"};
    auto isItem = [id](const Game::Inventory::ItemRecord& r) { return r.Id() == id; };
    auto record = inventory->FilteredRecord(isItem);
    if (!record) throw StepFailed{"there is no " + step.argument + " in the inventory"};
    const auto held = [&] {
        long long n = 0;
        for (const auto& r : inventory->AllRecords()) n += r && r->Id() == id ? r->Count() : 0;
        return n;
    };
    const long long before = held();
    // The item's context action, as the inventory's use button runs it.
    menu->Use(record);
    if (held() != before - 1) throw StepFailed{step.argument + " was not eaten"};
}

void SessionRunner::Build(const SessionStep& step) {
    using Scripts::Game::Core::BuildSystem::UI::BuildRecipesUIController;
    auto* hub = Game::BuildSystem::BuildController::Instance();
    auto* placement = hub ? hub->ConstructController() : nullptr;
    auto* camera = runtime_.FindObjectOfType<Game::BuildSystem::BuildCameraComponent>();
    auto* menu = runtime_.FindObjectOfType<BuildRecipesUIController>(true);
    if (!menu && placement) {
        // A scene without the build menu on screen: its list, unseen, starts the same placements.
        Engine::SceneObject* host = Engine::SceneObject::Create(kMenuName);
        host->SetActive(false);
        menu = host->AddComponent<BuildRecipesUIController>();
    }
    if (!placement || !camera || !menu) throw StepFailed{"there is no building in this scene"};
    if (placement->PlacingData()) throw StepFailed{"a placement runs already"};
    // The build camera aims from above, straight down at the point, while this action runs.
    Engine::SceneObject* aim = runtime_.FindObject(kAimName);
    if (!aim) aim = Engine::SceneObject::Create(kAimName);
    aim->GetTransform().SetPosition({step.x, kAimHeight, step.y});
    aim->GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    const Engine::Ref<Game::BuildSystem::BuildCameraComponent> held(camera);
    const Engine::Ref<Engine::Transform> before = camera->root;
    auto reroot = [held](Engine::Transform* root) {
        if (auto* c = held.Get()) {
            c->root = root;
            c->SetEnabled(false);
            c->SetEnabled(true);
        }
    };
    reroot(&aim->GetTransform());
    OnExit restore{[&] { reroot(before.Get()); }};

    const std::string where = " at " + Fixed(step.x, 2) + " " + Fixed(step.y, 2);
    if (!menu->BuildItem(step.argument) || !placement->PlacingData())
        throw StepFailed{"the build menu cannot build " + step.argument + TipShown()};
    for (int i = 0; i < step.count; ++i) placement->Rotate();
    // Let the placement test the spot a few times.
    const double until = GameSeconds() + 4 * Game::BuildSystem::ConstructController::CheckPeriod;
    while (GameSeconds() < until) Frame();
    const auto data = placement->PlacingData();
    if (!placement->Accept()) {
        const std::string why = data ? data->ErrorMessage : std::string();
        placement->Cancel();
        throw StepFailed{"cannot build " + step.argument + where + (why.empty() ? TipShown() : ": " + why)};
    }
    // The hub goes on with the next of the same; the session builds one.
    if (placement->PlacingData()) placement->Cancel();
}

void SessionRunner::Dump(const SessionStep& step) {
    // What a slot played before holds is there once the player has started (the slot is loaded then).
    if (Patterns::SaveSystems::SaveController::Instance() &&
        !WaitFor([] { return Patterns::SaveSystems::SaveController::Instance()->IsPlaying(); }))
        throw StepFailed{"no slot is being played" + TimedOut()};
    std::vector<std::string> lines{"inventory:"};
    for (auto& line : Stacks(Game::Inventory::PlayerStorageManager::InventoryStorageIfReady())) lines.push_back(line);
    lines.push_back("equipment:");
    auto* equip = Game::Character::EquipSystem::EquipController::Instance();
    for (auto& line : Stacks(equip ? (equip->Model() ? equip->Model()->EquipStorage() : nullptr) : nullptr))
        lines.push_back(line);
    lines.push_back("placed:");
    auto* placement = runtime_.FindObjectOfType<Game::BuildSystem::ConstructController>();
    const auto* ghost = placement && placement->PlacingData() ? placement->PlacingData()->BuildObject.Get() : nullptr;
    std::vector<std::string> parts;
    for (auto* part : runtime_.FindObjectsOfType<Game::BuildSystem::BuildObjectComponent>()) {
        Engine::SceneObject* object = part->Owner();
        if (part == ghost || !object || object->DestroyPending()) continue;
        const Engine::Vector3 at = object->GetTransform().Position();
        // Whole degrees in 0 .. 359, the same for a part read back from the slot.
        const float yaw = std::fmod(std::round(object->GetTransform().Rotation().EulerAngles().y) + 360.0f, 360.0f);
        std::string name = object->Name();
        if (const auto clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
        parts.push_back("  " + name + " at (" + Fixed(at.x, 2) + ", " + Fixed(at.y, 2) + ", " + Fixed(at.z, 2) +
                        ") yaw " + Fixed(yaw, 0) + " matrix " + std::to_string(part->MatrixId()));
    }
    std::sort(parts.begin(), parts.end());
    lines.insert(lines.end(), parts.begin(), parts.end());
    std::ofstream file(step.argument, std::ios::binary | std::ios::trunc);
    for (const auto& line : lines) file << line << '\n';
    file.close();
    if (!file) throw StepFailed{"cannot write " + step.argument};
    Engine::Debug::Log("[Session] dumped " + std::to_string(lines.size()) + " lines to " + step.argument);
}

}  // namespace AppHost
