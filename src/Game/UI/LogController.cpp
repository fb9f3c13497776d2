/*
 * Listens to drop, equipment and level events and turns them into entries of one queue, announced
 * through two events. Item lines go through CreateLogEntity, which sweeps the queue and merges by
 * the first argument before it adds anything. Level lines skip that step and reach AddLogEntity
 * directly. No timer sweeps the queue, so expired entries can remain in Logs() until the next item
 * line arrives.
 */
#include "Game/UI/LogController.h"

#include <algorithm>

#include "Game/Character/EquipSystem/EquipController.h"
#include "Game/Character/Player/PlayerLevelManager.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/UI/InventoryUIController.h"
#include "Systems/Localization/LocalizationHelper.h"
#include "engine/time/Time.h"

namespace Game::UI {

using Game::Drop::DropManager;
using Systems::Localization::LocalizationHelper;

const Engine::Color LogController::Received{1.0f, 1.0f, 1.0f, 1.0f};
const Engine::Color LogController::Reddish{1.5f, 0.5f, 0.5f, 2.0f};

namespace {
// A name "Wood" and a count of 3 give "Wood x3 "; the trailing space separates the tip that may be
// appended.
constexpr const char* kItemFormat = "{0} x{1} ";

// The item's sprite, or the plain placeholder of its name that the inventory shows too.
std::shared_ptr<Engine::Sprite> IconOf(const LogController::ItemRecordPtr& rec) {
    const auto name = Game::Constants::BalanceConverter::ToName(rec->Id());
    // An id without a known name gives a line without an icon.
    return name ? InventoryUIController::IconOf(*name) : nullptr;
}
}  // namespace

void LogController::OnCreate() { _instance = this; }

void LogController::Subscribe() {
    ControllerMono::Subscribe();
    got_ = DropManager::OnGotDrop().Add(this, [this](const DropManager::Records& r) { AddLog(r); });
    lost_ = DropManager::OnLooseDrop().Add(this, [this](const DropManager::Records& r) { AddLogLoosed(r); });
    level_ = Game::Player::PlayerLevelManager::OnLevelUp().Add(this, [this](float level) { ProcessLevelLog(level); });
    broken_ = Game::Character::EquipSystem::EquipController::OnEquipBroken().Add(
        this, [this](const ItemRecordPtr& rec) { AddBrokenLog(rec); });
}

void LogController::Unsubscribe() {
    ControllerMono::Unsubscribe();
    DropManager::OnGotDrop().Remove(got_);
    DropManager::OnLooseDrop().Remove(lost_);
    Game::Player::PlayerLevelManager::OnLevelUp().Remove(level_);
    Game::Character::EquipSystem::EquipController::OnEquipBroken().Remove(broken_);
}

void LogController::AddLog(const DropManager::Records& records) {
    for (const auto& record : records) ProcessDropLog(record, false);
}

void LogController::AddLogLoosed(const DropManager::Records& records) {
    for (const auto& record : records) ProcessDropLog(record, true);
}

void LogController::ProcessDropLog(const ItemRecordPtr& rec, bool isDropped) {
    if (!rec) return;
    std::string format = kItemFormat;
    if (isDropped) format += LocalizationHelper::GetTip("dropped.");
    // The order of the arguments matters: the name comes first as the merge key, the count second
    // as the number that is summed.
    CreateLogEntity(IconOf(rec), format, isDropped ? Reddish : Received, {rec->Name(), rec->Count()});
}

void LogController::AddBrokenLog(const ItemRecordPtr& rec) {
    if (!rec) return;
    // An id that has no known name falls back to the name in the record, so the line still gets a
    // key.
    const std::string name = Game::Constants::BalanceConverter::ToName(rec->Id()).value_or(rec->Name());
    CreateLogEntity(IconOf(rec), kItemFormat + LocalizationHelper::GetTip("broken."), Reddish,
                    {LocalizationHelper::GetItemName(name), rec->Count()});
}

void LogController::ProcessLevelLog(float /*level*/) {
    AddLogEntity(std::make_shared<LogEntity>(nullptr, "New level reached!", Received,
                                             std::vector<LogEntity::Argument>{}, LevelLife));
}

void LogController::CreateLogEntity(std::shared_ptr<Engine::Sprite> icon, const std::string& format,
                                    Engine::Color color, std::vector<LogEntity::Argument> data) {
    const float now = Engine::Time::GameTime();
    // The comparison is strict: an entry whose time equals now still counts as live and can be
    // merged into.
    std::erase_if(_logsQueue, [now](const EntityPtr& e) { return !e || e->DestroyTime < now; });
    if (!data.empty()) {
        // Level lines carry no arguments, so the empty check keeps them out of the merge and
        // guards the read of Data[0].
        const auto found = std::find_if(_logsQueue.begin(), _logsQueue.end(),
                                        [&](const EntityPtr& e) { return !e->Data.empty() && e->Data[0] == data[0]; });
        if (found != _logsQueue.end()) {
            const EntityPtr& entry = *found;
            // A missing or non-integer second argument counts as 0, so the sum works for entries
            // that hold just a key.
            auto count = [](const std::vector<LogEntity::Argument>& d) {
                const auto* n = d.size() > 1 ? std::get_if<std::int32_t>(&d[1]) : nullptr;
                return n ? *n : 0;
            };
            // A live line with count 2 that meets a new count of 3 becomes 5.
            const std::int32_t sum = count(entry->Data) + count(data);
            if (entry->Data.size() > 1)
                entry->Data[1] = sum;
            else
                entry->Data.emplace_back(sum);
            // The life restarts instead of adding up: an entry due at 10.5 and merged at 10.0 now
            // expires at 12.0.
            entry->UpdateTimer(LogEntity::DefaultLife);
            OnLogUpdated.Raise(entry);
            return;
        }
    }
    AddLogEntity(std::make_shared<LogEntity>(std::move(icon), format, color, std::move(data)));
}

void LogController::AddLogEntity(const EntityPtr& entry) {
    if (!entry) return;
    // The entry is queued before the event is raised, so a listener that reads Logs() already
    // finds it.
    _logsQueue.push_back(entry);
    OnLogAdded.Raise(entry);
}

}  // namespace Game::UI
