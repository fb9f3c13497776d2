/*
 * Fills a list with the constructions that can be upgraded and hands a pressed one to the upgrade
 * controller. UpdateConstructions takes the controller's collection, reduces it with
 * DistinctSourceByDistance, sorts it, and has SpawnRecipe build a slot for each component whose
 * recipe is found. A slot carries a Ref to its component, which CallUpgrade unpacks on a press.
 * Between Subscribe and Unsubscribe the list is rebuilt on each OnUpgrade; Subscribe itself does
 * not fill it, so the first fill needs its own call to UpdateConstructions.
 */
#include "Game/Core/BuildSystem/UI/BuildUpgradeUIController.h"

#include <algorithm>
#include <map>

#include "CommonCode/Portable/Extensions/Vector3Extensions.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Core/BuildSystem/BuildController.h"
#include "Game/Core/DataBase/SpriteManager.h"
#include "Systems/Localization/LocalizationHelper.h"
#include "engine/core/SceneObject.h"

namespace Scripts::Game::Core::BuildSystem::UI {

using ::Game::Craft::CraftController;

namespace {

// The entity of the part being placed, or none.
const Patterns::ECS::GameEntity* PlacedEntity() {
    auto* hub = ::Game::BuildSystem::BuildController::Instance();
    auto* placement = hub ? hub->ConstructController() : nullptr;
    // Mixing the call with nullptr makes the conditional yield a temporary; binding it to a const
    // reference keeps it alive until the function returns.
    const auto& data = placement ? placement->PlacingData() : nullptr;
    auto* part = data ? data->BuildObject.Get() : nullptr;
    return part ? part->Entity() : nullptr;
}

}  // namespace

BuildUpgradeUIController::UpgradeController* BuildUpgradeUIController::Controller() const {
    // The base class is named explicitly because an unqualified Controller() would call this
    // override again and never end.
    if (auto* injected = IControllerHandler<UpgradeController>::Controller()) return injected;
    auto* hub = ::Game::BuildSystem::BuildController::Instance();
    return hub ? hub->UpgradeController() : nullptr;
}

// True does not promise a filled list: a lone component of kind 15010100 counts here, yet gives no
// slot.
bool BuildUpgradeUIController::HasUpgrades() const {
    auto* controller = Controller();
    const auto* components = controller ? controller->Components() : nullptr;
    return components && components->Collection().Count() > 0;
}

std::vector<BuildUpgradeUIController::UpgradeBalanceComponent*> BuildUpgradeUIController::DistinctSourceByDistance(
    const std::vector<UpgradeBalanceComponent*>& components) {
    // The map iterates by ascending id, so this vector remembers the order of first appearance.
    // Kinds 30, 10, 30 give kinds {30, 10}, and the result follows that order.
    std::vector<std::int32_t> kinds;
    std::map<std::int32_t, std::vector<UpgradeBalanceComponent*>> groups;
    for (auto* component : components) {
        // Later code reads Config without a check, in the sort and in SpawnRecipe, and relies on
        // this filter.
        if (!component || !component->Config) continue;
        const std::int32_t kind = component->Config->SourceObjectId;
        // Must be tested before the next line, since groups[kind] creates the entry.
        if (!groups.contains(kind)) kinds.push_back(kind);
        groups[kind].push_back(component);
    }
    const auto* placed = PlacedEntity();
    const auto* body = ::Game::Player::PlayerObject::Body();
    // Without a player body, distances are measured from the world origin.
    const Engine::Vector3 from = body ? body->Position() : Engine::Vector3(0, 0, 0);
    std::vector<UpgradeBalanceComponent*> out;
    for (std::int32_t kind : kinds) {
        if (kind == ExcludedKind) continue;
        std::vector<UpgradeBalanceComponent*> kept;
        // Filtering comes before the distance choice, so an inactive near construction cannot hide
        // an active one further away. With nothing being placed the entity test is skipped;
        // otherwise a component with a null entity would match the null placed.
        for (auto* component : groups[kind])
            if (component->Owner()->ActiveSelf() && (!placed || component->Entity() != placed))
                kept.push_back(component);
        if (kept.empty()) continue;
        if (auto* nearest = ::Extensions::Vector3Extensions::Closest(kept, from)) out.push_back(nearest);
    }
    return out;
}

// Clearing happens before the controller is looked up, so without a controller the list ends up
// empty instead of showing old entries.
void BuildUpgradeUIController::UpdateConstructions() {
    auto* list = spawner.Get();
    if (!list) return;
    // The listed slots first, then anything else under the root.
    list->DespawnAll();
    list->ClearRoot();
    auto* controller = Controller();
    const auto* components = controller ? controller->Components() : nullptr;
    if (!components) return;
    const auto recipes = CraftController::GetAllRecipes();
    auto listed = DistinctSourceByDistance(components->Collection().ToVector());
    // Stable, so equal recipe ids keep the order they came in: ids 7, 3, 7 for A, B, C give B, A,
    // C.
    std::stable_sort(listed.begin(), listed.end(),
                     [](auto* a, auto* b) { return a->Config->RecepieId < b->Config->RecepieId; });
    for (auto* component : listed) {
        const auto recipe = std::find_if(recipes.begin(), recipes.end(), [component](const auto& r) {
            return r && r->RecepieId == component->Config->RecepieId;
        });
        if (recipe != recipes.end()) SpawnRecipe(*recipe, component);
    }
}

// The recipe argument is not read: the caller uses it to decide whether a slot is due, and
// everything shown comes from the component's Config.
BuildUpgradeUIController::SimpleUISlot* BuildUpgradeUIController::SpawnRecipe(
    const CraftController::PivotPtr& /*recipe*/, UpgradeBalanceComponent* component) {
    auto* list = spawner.Get();
    auto* slot = list && component ? dynamic_cast<SimpleUISlot*>(list->Spawn()) : nullptr;
    if (!slot) return nullptr;
    slot->Clear();
    const std::string name =
        ::Game::Constants::BalanceConverter::ToName(component->Config->SourceObjectId).value_or(std::string());
    if (auto* text = slot->TextModule())
        text->SetTextValue(Systems::Localization::LocalizationHelper::GetItemName(name));
    if (auto* image = slot->ImageModule()) {
        if (auto* sprites = ::SpriteManager::Instance()) image->SetSprite(sprites->ToSprite(name));
        image->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    }
    // The data must be exactly this Ref type, because CallUpgrade casts to it; a raw pointer would
    // make the press do nothing.
    if (auto* button = slot->ButtonModule())
        button->SetCallback([this](SimpleUISlot*, const std::any& data) { CallUpgrade(data); },
                            Engine::Ref<UpgradeBalanceComponent>(component));
    return slot;
}

void BuildUpgradeUIController::CallUpgrade(const std::any& data) {
    // The pointer form of any_cast returns null on a type mismatch instead of throwing.
    const auto* component = std::any_cast<Engine::Ref<UpgradeBalanceComponent>>(&data);
    auto* target = component ? component->Get() : nullptr;
    if (!target) return;
    if (auto* controller = Controller()) controller->StartUpgrade(target);
}

void BuildUpgradeUIController::Subscribe() {
    followed_ = Controller();
    if (auto* controller = followed_.Get())
        upgraded_ = controller->OnUpgrade.Add(this, [this] { UpdateConstructions(); });
}

// Removal goes to the controller remembered at Subscribe, since Controller() could return a
// different one by now and the token belongs to the first.
void BuildUpgradeUIController::Unsubscribe() {
    if (auto* controller = followed_.Get()) controller->OnUpgrade.Remove(upgraded_);
    followed_ = nullptr;
}

}  // namespace Scripts::Game::Core::BuildSystem::UI
