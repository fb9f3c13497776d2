/*
 * Builds a table of possible drops from design data, or from the source's own name as a single
 * item, and rolls it on demand. Initialize() fills the table and prepares the gather option; that
 * option's Use() later calls AddOrDrop(), which rolls the table into records and passes them to
 * the scene's DropManager. Rolling leaves the table as it is, so a further call to AddOrDrop() or
 * AddSingleDrop() can give drops again; the one-time use lies in the option's switch.
 */
#include "Game/Drop/DropModule.h"

#include <algorithm>
#include <cctype>

#include "Game/Constants/BalanceConverter.h"
#include "Game/Constants/BalanceDataService.h"
#include "Game/Core/DataBase/Classes/DropBalance.h"
#include "Game/Core/DataBase/Classes/ItemRecord.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/ECS/Components/BalanceIdComponent.h"
#include "Game/Drop/DropManager.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Drop {

using Game::Constants::BalanceConverter;
using Game::DataBase::Classes::DropBalance;
using Game::DataBase::Classes::DropItem;
using Game::DataBase::Classes::ItemRecord;

namespace {
// GetBalanceId() and InitializeSourceItem() use this name to recognise a spill sack, which gets
// its table from DropManager, and to keep it from being logged as an error.
const std::string kSack = "Sack";

// True for an empty string as well. The lambda takes unsigned char because std::isspace has
// undefined behaviour for negative values other than EOF.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// The design rows of the source, in table order (none without design data).
std::vector<std::shared_ptr<DropBalance>> DropRows(const std::string& sourceName) {
    auto service = Game::DataBase::DataBaseManager::BalanceDataService();
    if (!service) return {};
    return service
        ->GetRecords<DropBalance, DropBalance>([&](const DropBalance& row) { return row.SourceName == sourceName; })
        .value_or(std::vector<std::shared_ptr<DropBalance>>{});
}
}  // namespace

Engine::Event<DropModule*>& DropModule::OnDropEnabled() {
    static Engine::Event<DropModule*> event;
    return event;
}

Engine::Event<DropModule*>& DropModule::OnDropDisabled() {
    static Engine::Event<DropModule*> event;
    return event;
}

std::string DropModule::ObjectName() const { return Owner() ? Owner()->Name() : std::string(); }

void DropModule::Initialize(const BalancePtr& data) {
    Balance = data;
    std::vector<std::shared_ptr<DropBalance>> rows;
    if (data) rows = DropRows(data->SourceName());
    if (!rows.empty()) {
        DropTable table;
        for (const auto& row : rows) {
            DropItem item = row->ToDropItem();
            if (item.Id() == -1) {
                WarnNotAnItem(row->DropName);
                continue;
            }
            table.push_back(std::make_shared<DropItem>(std::move(item)));
        }
        // Reached even when every row was left out: the table is then set but empty,
        // IsInitialized() is false, and the source item is not used instead.
        _dropItems = std::move(table);
    } else {
        InitializeSourceItem(data);
    }
    if (!Balance || Balance->InteractTime() <= 0.0f) return;
    DropInteraction* option = FirstOrCreate<DropInteraction>();
    if (!option) return;
    option->_interactTime = Balance->InteractTime();
    option->SetIsActive(Balance->CanPickup());
    option->Initialize(this);
}

std::string DropModule::GetBalanceId(const BalancePtr& data) {
    Patterns::ECS::GameEntity* entity = Entity();
    std::string name = entity ? entity->BalanceId() : std::string();
    // With a record, its SourceName replaces the entity's BalanceId() even when empty, and only
    // then is the component asked. A SourceName of spaces skips the component but still counts as
    // blank below.
    if (data) {
        name = data->SourceName();
        if (name.empty() && entity)
            if (auto* id = entity->Get<Game::Core::Development::Components::BalanceIdComponent>())
                name = id->BalanceId();
    }
    if (!IsBlank(name)) return name;
    const std::string objectName = ObjectName();
    if (objectName == kSack || objectName == kSack + "(Clone)") return kSack;
    Engine::Debug::LogError("[DropModule] SourceName Is Empty: " + objectName, this);
    return name;
}

void DropModule::InitializeSourceItem(const BalancePtr& data) {
    const std::string name = GetBalanceId(data);
    const std::int32_t id = BalanceConverter::ToId(name);
    if (id != -1) {
        _dropItems = DropTable{std::make_shared<DropItem>(id, name, 1, 1.0f)};
        return;
    }
    if (name != kSack) Engine::Debug::LogError("[DropModule] Drop Not Found " + name, this);
}

void DropModule::InitializeInteractable(bool isActive) {
    if (!IsInitialized()) return;
    DropInteraction* option = FirstOrCreate<DropInteraction>();
    if (!option) return;
    // The table is known to hold entries here, so SetIsActive() on the bound option cannot empty
    // the hosted list.
    option->Initialize(this);
    option->SetIsActive(isActive);
}

// Takes the name straight from the record or the entity, without the component and sack fallbacks
// of GetBalanceId(), and leaves the table alone.
Game::Inventory::ItemRecordPtr DropModule::GetSourceItem(const BalancePtr& data) {
    std::string name = data ? data->SourceName() : std::string();
    if (!data)
        if (Patterns::ECS::GameEntity* entity = Entity()) name = entity->BalanceId();
    const std::int32_t id = BalanceConverter::ToId(name);
    if (id == -1) {
        Engine::Debug::LogWarning("[DropModule] Source Item Not Found " + name, this);
        return nullptr;
    }
    return ItemRecord::Builder::CreateRecord(Game::DataBase::Classes::ItemBase(id, name, 1));
}

// Example: dropping entries of 2 Wood, 1 Stone and 3 Wood give the records 5 Wood and 1 Stone.
void DropModule::AddDropped(Records& records, const DropItem& item) {
    for (const auto& record : records)
        if (record->Id() == item.Id()) {
            record->SetCount(record->Count() + item.Count());
            return;
        }
    records.push_back(ItemRecord::Builder::CreateRecord(item));
}

// Tells a missing table from an empty one: the empty table passes without a log line and simply
// gives no records.
bool DropModule::CanRoll(const std::optional<DropTable>& dropItems) {
    if (dropItems) return true;
    Engine::Debug::LogException("Null " + ObjectName(), "NullReferenceException", this);
    return false;
}

bool DropModule::CanDrop(const DropItemPtr& item) {
    if (!item) {
        Engine::Debug::LogException("Null drop" + ObjectName(), "NullReferenceException", this);
        return false;
    }
    if (item->Id() != -1) return true;
    WarnNotAnItem(item->Name());
    return false;
}

void DropModule::WarnNotAnItem(const std::string& itemName) {
    Engine::Debug::LogWarning(
        "[DropModule] Not an item: \"" + itemName + "\" in the drops of " + ObjectName() + "; it never drops", this);
}

DropModule::Records DropModule::Randomize(const std::optional<DropTable>& dropItems) {
    Records records;
    if (!CanRoll(dropItems)) return records;
    // CanDrop() runs before the draw, so a null or non-item entry uses up no random value.
    for (const DropItemPtr& item : *dropItems)
        if (CanDrop(item) && Engine::Random::Value() <= item->Rate) AddDropped(records, *item);
    return records;
}

DropModule::Records DropModule::RandomizeSingle(const std::optional<DropTable>& dropItems) {
    Records records;
    if (!CanRoll(dropItems)) return records;
    // Order shifts the odds: with evenly spread draws, two entries of rate 0.5 drop with chances
    // of about 0.5 and 0.25, and about a quarter of the calls give nothing.
    for (const DropItemPtr& item : *dropItems)
        if (CanDrop(item) && item->Rate > Engine::Random::Value()) {
            AddDropped(records, *item);
            break;
        }
    return records;
}

Engine::Vector3 DropModule::ExtraDropPosition() {
    if (DropInteraction* option = Get<DropInteraction>()) return option->IconWorldPosition();
    return GetTransform().Position() + Engine::Vector3(0.0f, 1.0f, 0.0f);
}

void DropModule::HandOut(const Records& records) {
    DropManager* manager = DropManager::Instance();
    if (!manager) {
        if (!records.empty())
            Engine::Debug::LogError("[DropModule] No DropManager in the scene: the drop of " + ObjectName() +
                                        " is lost: " + DropManager::Describe(records),
                                    this);
        return;
    }
    // Called for an empty roll too, since AddDrop() raises its events on every hand-out; with
    // nothing left over, ProcessExtraDrop() returns at once.
    const Records left = manager->AddDrop(records);
    manager->ProcessExtraDrop(ExtraDropPosition(), left);
}

void DropModule::AddOrDrop() {
    HandOut(Randomize(_dropItems));
    // Raised last, so listeners run after the inventory and any sack have been dealt with.
    OnDropProcessed.Raise();
}

void DropModule::AddSingleDrop() {
    HandOut(RandomizeSingle(_dropItems));
    OnDropProcessed.Raise();
}

void DropModule::OnEnable() { OnDropEnabled().Raise(this); }

void DropModule::OnDisable() { OnDropDisabled().Raise(this); }

ENGINE_TYPE(DropModule, "Game.Drop.DropModule").Base<Patterns::Modularity::SerializableMonoModule>();

}  // namespace Game::Drop
