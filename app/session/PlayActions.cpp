/*
 * Carries out a session's player actions on the running scene by driving the game's own
 * controllers, and reports on that scene. Actions that can fail return an empty string on success
 * and otherwise a message saying why. Where a controller call gives no verdict, the code reads the
 * game state again afterwards and judges by that. TargetUse and Placement are objects because
 * their work lasts beyond one call: the first keeps an event subscription and the second keeps the
 * build camera redirected, and their destructors undo this. Controllers are looked up when an
 * action starts, and a scene that lacks them yields a message or an empty result.
 */
#include "PlayActions.h"
#include "QuestSceneContent.h"
#include "CreatureSceneContent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Game/Character/EquipSystem/EquipController.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Core/BuildSystem/BuildCameraComponent.h"
#include "Game/Core/BuildSystem/BuildController.h"
#include "Game/Core/BuildSystem/BuildObjectComponent.h"
#include "Game/Core/BuildSystem/ConstructController.h"
#include "Game/Core/BuildSystem/RaycastSelection.h"
#include "Game/Core/BuildSystem/Replace/DestroyBuildController.h"
#include "Game/Core/BuildSystem/UI/BuildRecipesUIController.h"
#include "Game/Core/CraftSystem/CraftController.h"
#include "Game/Core/CraftSystem/CraftModel.h"
#include "Game/Core/CraftSystem/Workbenches/WorkbenchController.h"
#include "Game/Core/CraftSystem/Workbenches/WorkbenchModule.h"
#include "CommonCode/Portable/Controlls/ButtonControl.h"
#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"
#include "Game/Core/Interaction/InteractionController.h"
#include "Game/Core/Interaction/SmartUseUIController.h"
#include "Game/Core/Interaction/InteractionProgressController.h"
#include "Game/Core/Interaction/InteractionUsingController.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Drop/DropModule.h"
#include "Game/Tips/TipsManager.h"
#include "Game/UI/ContextMenuController.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Debug.h"
#include "engine/text/Invariant.h"

namespace AppHost::PlayActions {

namespace {

using Game::Craft::CraftController;
using Game::Craft::CraftModel;
using Game::Interaction::InteractableModule;
using Game::Interaction::InteractionController;

// The build camera's aim while a placement runs.
constexpr const char* kAimName = "SessionBuildAim";
// A world height, not a height above the ground: the aim stands at y = 12 whatever lies below the
// point.
constexpr float kAimHeight = 12.0f;
constexpr const char* kMenuName = "SessionBuildMenu";

// ": " + the tip on screen, or nothing.
std::string TipShown() {
    // Asks HasInstance first, so Instance is called only for a manager that exists. The newest tip
    // is the one at the back of the queue.
    auto* tips = Game::Tips::TipsManager::HasInstance() ? Game::Tips::TipsManager::Instance() : nullptr;
    const auto& queue = tips ? tips->Queue() : std::vector<std::shared_ptr<Game::Tips::GameTip>>{};
    return queue.empty() || !queue.back() ? std::string() : ": " + queue.back()->Message;
}

std::string Fixed(float value, int digits) { return Engine::Invariant::FormatFixed(value, digits); }

// Lists a storage's records in slot order; a null storage gives no lines, so callers may pass one
// that isn't there.
std::vector<std::string> Stacks(const std::shared_ptr<Game::Inventory::ItemStorage>& storage) {
    std::vector<std::pair<int, std::string>> rows;
    if (storage)
        for (const auto& record : storage->AllRecords()) {
            // A record without a slot is shown as slot -1, which also sorts it ahead of the
            // others.
            std::string line = "  slot " + std::to_string(record->SlotId().value_or(-1)) + ": " + record->Name() +
                               " x" + std::to_string(record->Count());
            if (record->Durability() != 0) line += " (durability " + std::to_string(record->Durability()) + ")";
            rows.emplace_back(record->SlotId().value_or(-1), line);
        }
    // Sorting pairs orders by the slot's number first. Sorting the finished lines would put "slot
    // 10" before "slot 2".
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> lines;
    for (auto& [slot, line] : rows) lines.push_back(std::move(line));
    return lines;
}

// Looked up in the scene at each call and null when there is none, so callers test it.
CraftModel* Model() { return Engine::Runtime::Current().FindObjectOfType<CraftModel>(); }

}  // namespace

// This and IsWorkbench have the signature NearestOption expects for accepts, to tell apart objects
// that share a name.
bool IsGatherable(Engine::SceneObject& object) { return object.GetComponent<Game::Drop::DropModule>() != nullptr; }

bool IsWorkbench(Engine::SceneObject& object) {
    return object.GetComponent<Game::Craft::Workbenches::WorkbenchModule>() != nullptr;
}

// Returns the nearest usable object of that name, or null. The flag named separates two kinds of
// null: false means no such object exists, true means one exists but is inactive, disabled or not
// offering its interaction now.
Engine::SceneObject* NearestOption(const std::string& name, const Engine::Transform& from,
                                   const std::function<bool(Engine::SceneObject&)>& accepts, bool& named) {
    Engine::SceneObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    named = false;
    for (auto* option : Engine::Runtime::Current().FindObjectsOfType<InteractableModule>()) {
        Engine::SceneObject* object = option->Owner();
        // An object about to be destroyed does not count even as named, so a wait for it doesn't
        // hang on something that is going away.
        if (!object || object->Name() != name || object->DestroyPending() || !accepts(*object)) continue;
        // Has to come before the test for usability, or an object that is there but switched off
        // would be reported as missing.
        named = true;
        if (!object->ActiveInHierarchy() || !option->Enabled() || !option->IsActive()) continue;
        const float distance = (object->GetTransform().Position() - from.Position()).Magnitude();
        // The strict comparison keeps the first one found when two are equally far away.
        if (distance < bestDistance) best = object, bestDistance = distance;
    }
    return best;
}

// Without a current target the answer is false, also for a null object; the tests before the
// comparison keep two nulls from counting as a match.
bool IsTarget(const Engine::SceneObject* object) {
    auto* interaction = InteractionController::Instance();
    InteractableModule* current = interaction ? interaction->Target() : nullptr;
    return current && object && current->Owner() == object;
}

// Follows one use of the interaction target. Build it before the use starts, because a completion
// raised earlier is not counted.
TargetUse::TargetUse(std::string name) : name_(std::move(name)) {
    auto& event = Game::Interaction::InteractionProgressController::OnInteractionComplete();
    // The handler captures this, so it must be removed before the object dies; the destructor does
    // that through unsubscribe_. The event is shared by all interactions, so a completion counts
    // whichever target it came from.
    const Engine::EventToken token = event.Add([this] { ++completed_; });
    unsubscribe_ = [&event, token] { event.Remove(token); };
}

TargetUse::~TargetUse() {
    if (unsubscribe_) unsubscribe_();
}

// Remembers that the use was seen running; once set, the flag stays set. It has to be called while
// the use is under way, since Problem relies on it to tell a use that broke off from one that
// never started.
void TargetUse::Watch() { running_ = running_ || Game::Interaction::InteractionUsingController::IsRunning(); }

// Also true before the use has begun, when nothing is running yet, so the answer means something
// only after the press has had time to take effect.
bool TargetUse::Ended() const { return completed_ > 0 || !Game::Interaction::InteractionUsingController::IsRunning(); }

// A completion outweighs everything else: if one was counted, there is no problem even if Watch
// never saw the use running.
std::string TargetUse::Problem() const {
    if (completed_ > 0) return {};
    return running_ ? "the use of " + name_ + " broke off" : "the use of " + name_ + " did not start";
}

// Sends one half of a press, so a call with true needs a later call with false to let the button
// go. A button without a device counts as not shown, because there is nothing for the press to act
// on.
std::string PressInteractionButton(bool pressed) {
    auto* button = Engine::Runtime::Current().FindObjectOfType<Patterns::Portable::Controlls::ButtonControl>();
    if (!button || !button->Device()) return "the interaction button is not shown";
    Engine::PointerData data;
    if (pressed)
        button->OnPointerDown(data);
    else
        button->OnPointerUp(data);
    return {};
}

// Empty when there is no target, which a caller can't tell from a target whose menu name is empty.
std::string TargetLabel() {
    auto* interaction = InteractionController::Instance();
    InteractableModule* target = interaction ? interaction->Target() : nullptr;
    return target ? target->MenuName() : std::string();
}

std::vector<std::string> MenuOptions() {
    std::vector<std::string> labels;
    auto* interaction = InteractionController::Instance();
    auto* menu = interaction ? interaction->uiController.Get() : nullptr;
    // A menu that exists but isn't open gives an empty list, not the labels of its last use.
    if (!menu || !menu->IsActive()) return labels;
    for (const auto& text : menu->SpawnedTexts()) {
        auto* label = dynamic_cast<Patterns::Portable::UI::UISlot::TextUIModule*>(text.Get());
        // A text of another type or without a text component adds an empty label instead of being
        // skipped, which keeps the labels after it at their own positions.
        labels.push_back(label && label->TextComponent() ? label->TextComponent()->GetText() : std::string());
    }
    return labels;
}

// Pushes the joystick toward a segment of the open menu. An index outside the menu, such as -1, or
// a missing menu sends the default vector instead of a direction.
void HoldInteractionStick(int index) {
    Engine::Vector2 value;
    auto* interaction = InteractionController::Instance();
    auto* menu = interaction ? interaction->uiController.Get() : nullptr;
    if (menu && index >= 0 && index < menu->ButtonsCount())
        if (auto* segment = menu->SpawnedButtons()[static_cast<std::size_t>(index)].Get()) {
            // The segment's place relative to its parent gives the direction, and normalizing
            // drops the distance: a segment at (30, 40) gives the stick (0.6, 0.8).
            const Engine::Vector3 at = segment->GetTransform().LocalPosition();
            value = Engine::Vector2(at.x, at.y).Normalized();
        }
    Engine::InputSystem::Current().GetJoystick().SetVector2("stick", value);
}

// Both pointers are tested first, so an object without a bench does not match a controller that
// has no bench open.
bool IsOpenBench(const Engine::SceneObject* object) {
    auto* bench = object ? object->GetComponent<Game::Craft::Workbenches::WorkbenchModule>() : nullptr;
    auto* benches = Game::Craft::Workbenches::WorkbenchController::Instance();
    return bench && benches && benches->ActiveWorkbench() == bench;
}

// Selects the recipe for an item and starts it count times. The recipes considered are those
// available in the current state, by hand or at the open workbench, so the bench has to be open
// before this is called.
std::string StartCraft(const std::string& item, int count) {
    auto* model = Model();
    auto* crafter = CraftController::Instance();
    if (!model || !crafter) return "there is no crafting in this scene";
    std::int32_t id = 0;
    if (!Game::Constants::BalanceConverter::ToId(item, id)) return "there is no item named " + item;
    const Game::Craft::CraftRuntimeData state = model->CraftRuntimeData();
    const std::string place = state.WorkbenchType == 0 ? "by hand" : "at the open workbench";
    Game::Craft::CraftPivots group;
    for (const auto& row : state.AvailableRecipes)
        if (row && row->ResultId == id) {
            // Gathers every row that shares the recipe id of the first row making the item, since
            // a recipe may be spread over several rows. If the first match has id 7 and the
            // available rows carry 7, 9 and 7, the group holds the two rows with 7. Other recipes
            // for the same item are not tried.
            for (const auto& other : state.AvailableRecipes)
                if (other && other->RecepieId == row->RecepieId) group.push_back(other);
            break;
        }
    if (group.empty()) return "no recipe makes " + item + " " + place;
    // Checked before the selection is touched, so a refused call leaves the running craft's recipe
    // and multiplier as they are.
    if (const auto& process = model->Process(); process && process->IsInitialized())
        return "a craft is running " + place + "; wait until crafted first";
    model->SelectRecipe(group);
    model->SetMultiplier(count);
    // Read again because the copy taken above dates from before the selection and the multiplier;
    // CanCraft and TryStartCraft both have to work on the new choice.
    const auto data = model->CraftRuntimeData();
    if (const auto can = model->CanCraft(data); can != Game::Craft::CanCraftResult::Yes)
        return "cannot craft " + item + " " + place + ": " + Engine::TypeRegistry::EnumName(can);
    crafter->TryStartCraft(data);
    // The start is judged by its effect: only an initialized process means that the craft is under
    // way.
    const auto& process = model->Process();
    if (!process || !process->IsInitialized()) return "the craft of " + item + " did not start";
    return {};
}

// Returns a test to poll until the craft is done, or an empty function when no craft is running,
// so check it before calling it.
std::function<bool()> CraftFinished() {
    auto* model = Model();
    const auto process = model ? model->Process() : nullptr;
    if (!process || !process->IsInitialized()) return {};
    // The process is captured by value, so the test goes on watching this craft without asking the
    // model again. A process that is no longer initialized also counts as finished, which ends the
    // wait if the craft was cleared meanwhile.
    return [process] { return !process->IsInitialized() || process->CraftState == Game::Craft::CraftStates::Take; };
}

// Takes the finished craft into the inventory. The two refusals are kept apart so that a session
// script learns whether nothing was crafted or the craft needs more time.
std::string TakeCrafted() {
    auto* model = Model();
    auto* crafter = CraftController::Instance();
    const auto process = model ? model->Process() : nullptr;
    if (!crafter || !process || !process->IsInitialized()) return "no finished craft waits to be taken";
    if (process->CraftState != Game::Craft::CraftStates::Take) return "the craft is not finished yet";
    crafter->TakeCrafted(process, true);
    // A taken craft resets its process, so one that is still initialized shows that the items were
    // not handed over.
    if (process->IsInitialized()) return "the crafted items do not fit in the inventory";
    return {};
}

// Equips one record of the item from the inventory, and succeeds without doing anything when the
// item is already worn and the inventory holds none.
std::string Equip(const std::string& item) {
    std::int32_t id = 0;
    if (!Game::Constants::BalanceConverter::ToId(item, id)) return "there is no item named " + item;
    auto* equip = Game::Character::EquipSystem::EquipController::Instance();
    auto worn = equip && equip->Model() ? equip->Model()->EquipStorage() : nullptr;
    if (!worn) return "there is no equipment in this scene";
    auto isItem = [id](const Game::Inventory::ItemRecord& r) { return r.Id() == id; };
    auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorage();
    auto record = inventory ? inventory->FilteredRecord(isItem) : nullptr;
    if (!record) {
        // A crafted or taken item may have gone to the equipment by itself.
        if (!worn->FilteredRecord(isItem)) return "there is no " + item + " in the inventory";
        Engine::Debug::Log("[Session] " + item + " is equipped already");
        return {};
    }
    equip->TryEquip(record);
    // The outcome is read from the equipment itself, by looking for the item there after the
    // attempt.
    if (!worn->FilteredRecord(isItem)) return item + " was not equipped";
    return {};
}

// Starts a placement at a point and turns it rotations times; Accept then finishes it. A
// constructor can't return a message, so a failure is left in problem_, which should be looked at
// before going on.
Placement::Placement(const std::string& item, float x, float z, int rotations)
    : item_(item), where_(" at " + Fixed(x, 2) + " " + Fixed(z, 2)) {
    using Scripts::Game::Core::BuildSystem::UI::BuildRecipesUIController;
    Engine::Runtime& runtime = Engine::Runtime::Current();
    auto* hub = Game::BuildSystem::BuildController::Instance();
    auto* placement = hub ? hub->ConstructController() : nullptr;
    auto* camera = runtime.FindObjectOfType<Game::BuildSystem::BuildCameraComponent>();
    // The search passes true so as to include a menu on an inactive object, such as the host
    // created below, which a later placement can then use again.
    auto* menu = runtime.FindObjectOfType<BuildRecipesUIController>(true);
    if (!menu && placement) {
        // A scene without the build menu on screen: its list, unseen, starts the same placements.
        Engine::SceneObject* host = Engine::SceneObject::Create(kMenuName);
        // Switched off before the component is added, so the menu never exists on an active
        // object.
        host->SetActive(false);
        menu = host->AddComponent<BuildRecipesUIController>();
    }
    if (!placement || !camera || !menu) {
        problem_ = "there is no building in this scene";
        return;
    }
    // Both early returns leave placement_ empty and aimed_ false. Accept therefore can't finish a
    // placement this object didn't start, and the destructor leaves the camera alone.
    if (placement->PlacingData()) {
        problem_ = "a placement runs already";
        return;
    }
    placement_ = placement;
    // The build camera aims from above, straight down at the point, while the placement runs.
    Engine::SceneObject* aim = runtime.FindObject(kAimName);
    // The aim object is kept under its name and moved for the next placement, so repeated building
    // does not pile up objects.
    if (!aim) aim = Engine::SceneObject::Create(kAimName);
    aim->GetTransform().SetPosition({x, kAimHeight, z});
    aim->GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    camera_ = camera;
    // The camera's own root is saved before AimCamera overwrites it; the destructor hands it back.
    cameraRoot_ = camera->root;
    aimed_ = true;
    AimCamera(&aim->GetTransform());

    // The camera has to be aimed by now, because the placement starts from where it points. The
    // second test catches a menu that reports success although no placement is running.
    if (!menu->BuildItem(item) || !placement->PlacingData()) {
        problem_ = "the build menu cannot build " + item + TipShown();
        return;
    }
    for (int i = 0; i < rotations; ++i) placement->Rotate();
}

// Restores the root on every way out, after a failed start too, but only if the camera was
// redirected.
Placement::~Placement() {
    if (aimed_) AimCamera(cameraRoot_.Get());
}

// The camera may have been destroyed since it was found, so the reference is checked. Switching
// the component off and on makes it go through its disable and enable steps with the new root in
// place.
void Placement::AimCamera(Engine::Transform* root) {
    if (auto* camera = camera_.Get()) {
        camera->root = root;
        camera->SetEnabled(false);
        camera->SetEnabled(true);
    }
}

std::string Placement::Accept() {
    auto* placement = placement_.Get();
    if (!placement) return "the build hub went away";
    // Fetched before Accept so that the error message can still be read after a refusal.
    const auto data = placement->PlacingData();
    if (!placement->Accept()) {
        const std::string why = data ? data->ErrorMessage : std::string();
        // A refused placement is cancelled, or it would keep running and the next Placement would
        // fail with "a placement runs already".
        placement->Cancel();
        return "cannot build " + item_ + where_ + (why.empty() ? TipShown() : ": " + why);
    }
    // The hub goes on with the next of the same; the session builds one.
    if (placement->PlacingData()) placement->Cancel();
    return {};
}

// Eats or drinks one unit of an item through the context menu's use action, as long as the item is
// a consumable held in the inventory.
std::string Eat(const std::string& item) {
    using Game::Constants::BalanceConverter;
    std::int32_t id = 0;
    if (!BalanceConverter::ToId(item, id)) return "there is no item named " + item;
    if (BalanceConverter::ToItemType(id) != Game::Constants::ItemTypes::Consumable)
        return item + " is not eaten or drunk (only consumables are)";
    auto* menu = Game::UI::ContextMenuController::Instance();
    auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorage();
    if (!menu || !inventory) return "there is no inventory to eat from in this scene";
    auto isItem = [id](const Game::Inventory::ItemRecord& r) { return r.Id() == id; };
    auto record = inventory->FilteredRecord(isItem);
    if (!record) return "there is no " + item + " in the inventory";
    // Adds up the item over all stacks, because the unit may come from any of them. It captures by
    // reference and counts afresh at each call.
    const auto held = [&] {
        long long n = 0;
        for (const auto& r : inventory->AllRecords()) n += r && r->Id() == id ? r->Count() : 0;
        return n;
    };
    const long long before = held();
    menu->Use(record);
    // Exactly one unit must be gone: with stacks of 5 and 3 the count has to go from 8 to 7. Any
    // other number is reported as not eaten.
    if (held() != before - 1) return item + " was not eaten";
    return {};
}

// Hits the placed part of that name nearest to the point. An empty result means that the hit was
// sent, not that the part is gone; part is set on success only, for the caller to follow what
// becomes of it.
std::string DestroyPart(const std::string& name, float x, float z,
                        Engine::Ref<Game::BuildSystem::BuildObjectComponent>& part) {
    Engine::Runtime& runtime = Engine::Runtime::Current();
    auto* hub = Game::BuildSystem::BuildController::Instance();
    auto* selector = hub ? hub->RaycastSelection() : nullptr;
    auto* destroyer = runtime.FindObjectOfType<Game::BuildSystem::Replace::DestroyBuildController>(true);
    if (!selector || !destroyer) return "there is no building in this scene";
    Game::BuildSystem::BuildObjectComponent* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    const auto* placement = hub->ConstructController();
    // The part being positioned by a running placement is also a build object in the scene, so it
    // is singled out here and skipped below.
    const auto* ghost = placement && placement->PlacingData() ? placement->PlacingData()->BuildObject.Get() : nullptr;
    for (auto* candidate : runtime.FindObjectsOfType<Game::BuildSystem::BuildObjectComponent>()) {
        Engine::SceneObject* object = candidate->Owner();
        if (candidate == ghost || !object || object->DestroyPending()) continue;
        std::string objectName = object->Name();
        // Instantiated objects carry "(Clone)" in their names; cutting from there lets a script
        // use the plain name.
        if (const auto clone = objectName.find("(Clone)"); clone != std::string::npos) objectName.erase(clone);
        if (objectName != name) continue;
        const Engine::Vector3 at = object->GetTransform().Position();
        // The squared distance on the ground plane is enough for comparing; height is ignored and
        // there is no limit on the distance. For the point (1, 2), a part at (1, 1) scores 1 and
        // one at (4, 5) scores 18, so the first is taken.
        const float d = (at.x - x) * (at.x - x) + (at.z - z) * (at.z - z);
        if (d < best) {
            best = d;
            nearest = candidate;
        }
    }
    if (!nearest) return "no placed " + name;
    // As the player's aim would: the selector reports the part, the destroy controller takes it when it
    // may be destroyed, and the hub's destroy button sends the hit.
    selector->SetBuildObject(nearest);
    // Destroy takes no argument and works on the current selection, so the selection is confirmed
    // before the hit is sent.
    if (destroyer->SelectedObject() != nearest)
        return "the " + name + " nearest at " + Fixed(x, 2) + " " + Fixed(z, 2) +
               " holds something: it may not be destroyed";
    hub->Destroy();
    part = Engine::Ref<Game::BuildSystem::BuildObjectComponent>(nearest);
    return {};
}

// Describes the state of the game as text in a fixed order, so that two dumps can be compared line
// by line. The headings for inventory, equipment and placed parts appear even when nothing
// follows; those for quests and pets only when there is something to list.
std::vector<std::string> DumpLines() {
    Engine::Runtime& runtime = Engine::Runtime::Current();
    std::vector<std::string> lines{"inventory:"};
    for (auto& line : Stacks(Game::Inventory::PlayerStorageManager::InventoryStorageIfReady())) lines.push_back(line);
    lines.push_back("equipment:");
    auto* equip = Game::Character::EquipSystem::EquipController::Instance();
    for (auto& line : Stacks(equip ? (equip->Model() ? equip->Model()->EquipStorage() : nullptr) : nullptr))
        lines.push_back(line);
    lines.push_back("placed:");
    auto* placement = runtime.FindObjectOfType<Game::BuildSystem::ConstructController>();
    const auto* ghost = placement && placement->PlacingData() ? placement->PlacingData()->BuildObject.Get() : nullptr;
    std::vector<std::string> parts;
    for (auto* part : runtime.FindObjectsOfType<Game::BuildSystem::BuildObjectComponent>()) {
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
    // The scene's own order of objects is not something to rely on, so the finished lines are
    // sorted as text.
    std::sort(parts.begin(), parts.end());
    lines.insert(lines.end(), parts.begin(), parts.end());
    // The quests built (state, active, the conditions' entries) and the completed set.
    const auto quests = Content::Scenes::QuestSceneContent::DumpLines();
    if (!quests.empty()) lines.push_back("quests:");
    for (const auto& line : quests) lines.push_back("  " + line);
    const auto pets = Content::Scenes::CreatureSceneContent::PetDumpLines();
    if (!pets.empty()) lines.push_back("pets:");
    for (const auto& line : pets) lines.push_back("  " + line);
    return lines;
}

}  // namespace AppHost::PlayActions
