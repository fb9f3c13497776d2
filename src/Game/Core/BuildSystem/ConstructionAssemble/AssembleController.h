#pragma once
// Assembly sites, over the upgrade model (its "UpgradeBalance" rows and the item-name lookup).
//
// - InitEntity(entity), for every entity the registry adds while subscribed: an entity with a balance id
//   and an AssembleComponent gets its fields from the first row whose SourceObjectId is the item id of
//   its balance name (GetSourceItemId), its 10-slot storage (StorageHandlerComponent) and an
//   AssembleInteractionComponent that opens it (TryOpenUI). A name without a "Name" design row warns
//   once per name and the site gets no option; a site without a row gets none either (silently).
//   Sites of the scene's own load, listed before the model read its rows, are set up at Initialize.
// - TryOpenUI(entity): the player canvas, its inventory menu and that menu's AssembleUIController,
//   initialized with the site.
// - GetItemTotalCount(id, storage): the sum of Count over the storage's records of that item.
// - CanAssemble(c): the site storage holds every required row's count (true without rows).
// - TryAssemble(c): when CanAssemble, ConstructionAssembled(TargetId) on the bus; nothing else changes.
// - CollectResourcesFromPlayer(c): for each row, what the site still misses moves from the inventory.
// - CollectResource(c, item, source): the same for one dragged item from its storage ("Item Not
//   Required" for an item no row asks for).
//   A move is one storage unit: the source gives what it has (up to the missing count), the site takes
//   it, and what the site cannot take goes back to the source; only if the source cannot take it back
//   either is it spilled next to the player (DropManager). Nothing is lost or doubled.
// - ReturnItems(c): every record of the site goes to the inventory (what does not fit is spilled), then
//   the site storage is emptied, as one unit.
// - Assemble(c): looks up the finished construction's template; nothing more.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Architecture/Core/Controller/ControllerMono.h"
#include "Architecture/EventManager/IEventData.h"
#include "CommonCode/Patterns/ECS/EntityManager.h"
#include "Game/Core/BuildSystem/ConstructionAssemble/AssembleComponent.h"
#include "Game/Core/BuildSystem/Upgrade/UpgradeModel.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "Wrappers/Analytics/IAnalyticsEvent.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Game::BuildSystem::ConstructionAssemble {

class AssembleController : public Architecture::Core::Controller::ControllerMono<Upgrade::UpgradeModel> {
public:
    using StoragePtr = std::shared_ptr<Game::Inventory::ItemStorage>;

    // Bus message of a site assembled.
    struct ConstructionAssembled : Architecture::EventManager::IEventData, Wrappers::Analytics::IAnalyticsEvent {
        explicit ConstructionAssembled(std::int32_t itemId) : ItemId(itemId) {}
        std::int32_t ItemId = 0;
        const std::string& Name() const { return name_; }

    private:
        std::string name_ = "Target";
    };

    static constexpr const char* NotRequired = "Item Not Required";

    void InitEntity(Patterns::ECS::GameEntity* entity);
    static std::vector<AssembleComponent::CraftRecordPtr> GetRecords(const AssembleComponent& component);
    void TryOpenUI(Patterns::ECS::GameEntity* entity);
    static std::int32_t GetItemTotalCount(std::int32_t id, const Game::Inventory::ItemStorage& storage);
    static bool CanAssemble(AssembleComponent* component);
    void TryAssemble(AssembleComponent* component);
    void CollectResourcesFromPlayer(AssembleComponent* component);
    void CollectResource(AssembleComponent* component, const Game::Inventory::ItemRecordPtr& item,
                         const StoragePtr& sourceStorage);
    void ReturnItems(AssembleComponent* component);
    void Assemble(AssembleComponent* component);

    // The site's storage (made when missing), or none without a component or entity.
    static StoragePtr SiteStorage(AssembleComponent* component);

    void Subscribe() override;
    void Unsubscribe() override;
    // The sites the registry listed before the upgrade model had read its rows (the scene's own, made
    // with it in one load) are set up again now.
    void Initialize() override;

private:
    // Moves up to `missing` of the item from the source into the site (see above); what moved.
    static std::int32_t Deliver(const Game::Inventory::ItemRecordPtr& record, std::int32_t missing,
                                const StoragePtr& source, const StoragePtr& site);
    static void Spill(const std::vector<Game::Inventory::ItemRecordPtr>& records);

    Engine::Ref<Patterns::ECS::EntityManager> entities_;
    Engine::EventToken entityAdded_;
    std::set<std::string> warnedNames_;
};

ENGINE_TYPE_AS(AssembleController_ConstructionAssembled, AssembleController::ConstructionAssembled,
               "Game.BuildSystem.ConstructionAssemble.AssembleController+ConstructionAssembled")
    .Implements<Architecture::EventManager::IEventData>()
    .Implements<Wrappers::Analytics::IAnalyticsEvent>();
ENGINE_TYPE(AssembleController, "Game.BuildSystem.ConstructionAssemble.AssembleController")
    .Implements<Architecture::Core::Controller::IController>();

}  // namespace Game::BuildSystem::ConstructionAssemble
