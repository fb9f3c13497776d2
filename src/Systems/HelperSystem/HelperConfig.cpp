/*
 * Builds what the hint controller works from: the presentation rows, the list of conditions and
 * the list of actions. Initialize fills all three, after which the controller walks the
 * conditions, finds an action with the same message id and runs it. Rows are found separately by
 * message through GetConfiguration. The order in which rules are pushed matters, since the
 * controller stops at the first match in either list.
 */
#include "Systems/HelperSystem/HelperConfig.h"

#include "Systems/HelperSystem/Actions/ActionBasic.h"
#include "Systems/HelperSystem/Actions/Tutorial/ActionTutorialPhase1.h"
#include "Systems/HelperSystem/Actions/Tutorial/ActionTutorialPhase2.h"
#include "Systems/HelperSystem/Actions/Tutorial/ActionTutorialPhase3.h"
#include "Systems/HelperSystem/Conditions/ConditionBasic.h"
#include "Systems/HelperSystem/Conditions/ConditionNoInterface.h"
#include "Systems/HelperSystem/Conditions/Tutorial/ConditionTutorialPhase1.h"
#include "Systems/HelperSystem/Conditions/Tutorial/ConditionTutorialPhase2.h"
#include "Systems/HelperSystem/Conditions/Tutorial/ConditionTutorialPhase3.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/serialization/XmlSerializer.h"

namespace HelperSystem {

using Data::HelperEventType;
using Data::HelperMessageData;
using Data::MessageType;
using Rows = std::vector<HelperMessageData>;

// Calling this again replaces all three lists and destroys the old rule objects, so raw pointers
// taken from Conditions() or Actions() do not outlive a second call.
void HelperConfig::Initialize(AbstractHelperAction::Callback onComplete, Engine::InputActionReference look) {
    LoadConfig();
    // Must come before SetActions, because the phase 2 action receives _lookInputAction in its
    // constructor.
    _lookInputAction = std::move(look);
    SetActions(onComplete);
    SetConditions();
}

// Scans in file order, so of two rows with the same id the later one is not reached. The result
// shares ownership: a caller can keep the row after MessageData is cleared, and a change made
// through it is seen by every other holder.
HelperConfig::Row HelperConfig::GetConfiguration(MessageType messageType) const {
    for (const auto& row : MessageData)
        if (row && row->MessageID == messageType) return row;
    Engine::Debug::LogWarning("[HelperController] -> Config Notfound! " + Engine::TypeRegistry::EnumName(messageType));
    return nullptr;
}

// An empty optional means "try the next source", while a file that parses to zero rows gives a
// present but empty list. A missing file returns without a log; a failed read or parse logs an
// error with the path.
std::optional<Rows> HelperConfig::ReadFile(const std::string& path) {
    if (!Engine::Files::Exists(path)) return std::nullopt;
    std::string error;
    auto text = Engine::Files::ReadAllText(path, Engine::XmlSerializer::kMaxTextBytes, &error);
    if (!text) {
        Engine::Debug::LogError("[HelperConfig] Cannot read " + path + ": " + error);
        return std::nullopt;
    }
    auto rows = Engine::XmlSerializer::Deserialize<Rows>(*text);
    if (!rows) {
        Engine::Debug::LogError("[HelperConfig] Cannot read " + path + ": " + rows.Error());
        return std::nullopt;
    }
    return rows.TakeValue();
}

// The first source that yields a list wins: the data folder's file, the packaged file, the built-in
// text (which counts even when it does not parse).
void HelperConfig::LoadConfig() {
    // The file name begins with a slash and is appended directly, so the folder is expected
    // without a trailing one. A list with no rows still counts as found here and keeps the
    // packaged file from being read.
    std::optional<Rows> rows = ReadFile(Engine::Paths::PersistentFolder() + CONFIG_FILE_NAME);
    if (!rows) rows = ReadFile(Engine::Paths::AssetsFolder() + CONFIG_FILE_NAME);
    if (!rows) {
        // Makes the optional hold an empty list first, so that dereferencing it below is valid
        // even if the resource is absent or does not parse. In those cases the configuration
        // simply has no rows.
        rows.emplace();
        if (auto asset = Engine::Resources::Current().Load<Engine::TextAsset>(CONFIG_RESOURCE_PATH)) {
            auto parsed = Engine::XmlSerializer::Deserialize<Rows>(asset->Text());
            if (parsed)
                rows = parsed.TakeValue();
            else
                Engine::Debug::LogError("[HelperConfig] Cannot read " + CONFIG_RESOURCE_PATH + ": " + parsed.Error());
        }
    }
    MessageData.clear();
    // Each row moves into its own shared object, which is what GetConfiguration hands out.
    for (auto& row : *rows) MessageData.push_back(std::make_shared<HelperMessageData>(std::move(row)));
}

// List order is priority. GoalOpenInventory and TutorialOpenCraft both name only InterfaceHudOpen,
// but GoalOpenInventory stands earlier, so the controller tests it first and reaches
// TutorialOpenCraft in a later frame.
void HelperConfig::SetConditions() {
    using Conditions::ConditionBasic;
    using Conditions::ConditionNoInterface;
    using E = HelperEventType;
    using M = MessageType;
    _conditions.clear();
    _conditions.push_back(std::make_unique<Conditions::Tutorial::ConditionTutorialPhase1>());
    _conditions.push_back(std::make_unique<Conditions::Tutorial::ConditionTutorialPhase2>());
    _conditions.push_back(std::make_unique<Conditions::Tutorial::ConditionTutorialPhase3>());
    // Each entry pairs a message with the events handed to its condition. A condition alone shows
    // nothing: the controller passes over a message that has no action with the same id in
    // SetActions.
    const std::pair<M, std::vector<E>> basic[] = {
        {M::TutorialCompleted, {E::TutorialCompleted}},
        {M::GoalOpenInventory, {E::InterfaceHudOpen}},
        {M::TutorailEquipItem, {E::InterfaceInventoryOpen, E::InventoryHasEquipableItem}},
        {M::TutorialOpenCraft, {E::InterfaceHudOpen}},
        {M::CraftSelectItem, {E::InterfaceCraftOpen}},
        {M::CraftStartCraft, {E::CraftItemSelected, E::InterfaceCraftOpen}},
        {M::TutorialAttack, {E::EquipMeleeWeapon, E::InterfaceHudOpen}},
        {M::StoreOpened, {E::InterfaceStoreOpen}},
        {M::BuildMenuOpen, {E::LevelUp3, E::InterfaceHudOpen}},
        {M::StartBuilding, {E::InterfaceBuildOpened}},
        {M::UpgradeBuilding, {E::WorkbenchBuilt, E::InterfaceBuildOpened}},
        {M::GoalOpenMap, {E::LevelUp5, E::InterfaceHudOpen}},
        {M::RunButton, {E::Run, E::InterfaceHudOpen}},
        {M::CrouchButton, {E::Crouch, E::InterfaceHudOpen}},
        {M::TutorialInteraction, {E::AbleToInteract}},
        {M::CraftNewRecipes, {E::LevelUp2}},
        {M::StatsLowFood, {E::StatsLowFood, E::InterfaceHudOpen}},
        {M::StatsLowEnergy, {E::StatsLowEnergy, E::InterfaceHudOpen}},
        {M::StatsLowWater, {E::StatsLowWater, E::InterfaceHudOpen}},
        {M::WorkbenchEatPlaced, {E::WorkbenchEatPlaced}},
        {M::WorkbenchSmithyPlaced, {E::WorkbenchSmithyPlaced}},
        {M::WorkbenchStonePlaced, {E::WorkbenchStonePlaced}},
        {M::WorkbenchWoodPlaced, {E::WorkbenchWoodPlaced}},
    };
    for (const auto& [message, events] : basic)
        _conditions.push_back(std::make_unique<ConditionBasic>(message, GAME_SCENE_NAME, events));
    // These hints use ConditionNoInterface, which is given a single event instead of a list, hence
    // the separate table.
    const std::pair<M, E> noInterface[] = {
        {M::EquipBow, E::WeaponBowEquiped},
        {M::EquipFishingRod, E::WeaponFishingRodEquiped},
        {M::EquipBucket, E::WeaponBucketEquiped},
    };
    for (const auto& [message, event] : noInterface)
        _conditions.push_back(std::make_unique<ConditionNoInterface>(message, GAME_SCENE_NAME, event, true));
    // The vector is spelled out because make_unique cannot deduce its argument from a bare braced
    // list. Being pushed last, the two fishing rules are also tested last.
    _conditions.push_back(std::make_unique<ConditionBasic>(M::FishingTap, GAME_SCENE_NAME, std::vector{E::FishingTap}));
    _conditions.push_back(
        std::make_unique<ConditionBasic>(M::FishingSwipe, GAME_SCENE_NAME, std::vector{E::FishingSwipe}));
}

// The tutorial phases head the list; every other row shows its message's row at once.
void HelperConfig::SetActions(const AbstractHelperAction::Callback& onComplete) {
    using M = MessageType;
    // The flag is passed to ActionBasic as optionalBlock; it is false for TutorialOpenCraft,
    // GoalOpenInventory and TutorialCompleted and true for the rest. Order here matters only
    // between entries with equal ids, as the controller takes the first action whose id matches.
    const std::pair<M, bool> basic[] = {
        {M::TutorialOpenCraft, false},
        {M::TutorailEquipItem, true},
        {M::TutorialInteraction, true},
        {M::GoalOpenInventory, false},
        {M::TutorialCompleted, false},
        {M::RunButton, true},
        {M::CrouchButton, true},
        {M::StoreOpened, true},
        {M::CraftSelectItem, true},
        {M::InventoryOpened, true},
        {M::OpenHud, true},
        {M::GoalOpenMap, true},
        {M::BuildMenuOpen, true},
        {M::StartBuilding, true},
        {M::BedPicked, true},
        {M::RoofPicked, true},
        {M::WallPicked, true},
        {M::PlayerLevelUp, true},
        {M::StatsLowFood, true},
        {M::StatsLowWarm, true},
        {M::StatsLowWater, true},
        {M::InventoryOpenEat, true},
        {M::InventoryOpenWeapons, true},
        {M::InventoryOpenConstructions, true},
        {M::WorkbenchEatPlaced, true},
        {M::WorkbenchSmithyPlaced, true},
        {M::WorkbenchStonePlaced, true},
        {M::WorkbenchWoodPlaced, true},
        {M::DetectResource, true},
        {M::EquipBow, true},
        {M::EquipFishingRod, true},
        {M::EquipBucket, true},
        {M::TutorialAttack, true},
        {M::CraftStartCraft, true},
        {M::CraftTakeCrafted, true},
        {M::CraftNewRecipes, true},
        {M::StartUpgradeBuilding, true},
        {M::UpgradeBuilding, true},
    };
    // Destroys the previous actions, so none of them may be running or referenced when the list is
    // rebuilt.
    _actions.clear();
    _actions.push_back(std::make_unique<Actions::Tutorial::ActionTutorialPhase1>(onComplete));
    _actions.push_back(std::make_unique<Actions::Tutorial::ActionTutorialPhase2>(_lookInputAction, onComplete));
    _actions.push_back(std::make_unique<Actions::Tutorial::ActionTutorialPhase3>(onComplete));
    for (const auto& [message, optionalBlock] : basic)
        _actions.push_back(std::make_unique<Actions::ActionBasic>(onComplete, message, optionalBlock));
}

}  // namespace HelperSystem
