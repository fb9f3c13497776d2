#pragma once
// Turns inventory events into item-log lines (LogEntity) and keeps them; the HUD's
// ItemsLogUIController shows them. A controller over the empty model: a start list drives it.
//
// - Subscribe: DropManager::OnGotDrop (AddLog), OnLooseDrop (AddLogLoosed), PlayerLevelManager::
//   OnLevelUp (ProcessLevelLog), EquipController::OnEquipBroken (AddBrokenLog); Unsubscribe drops them.
// - ProcessDropLog(rec, dropped): "{0} x{1} " in white, or followed by the tip "dropped." in a
//   reddish (1.5, 0.5, 0.5, 2); the item's icon; data [name, count]. AddBrokenLog: the localized
//   name and the tip "broken.", reddish. Both go through CreateLogEntity.
// - ProcessLevelLog: "New level reached!" for 5 s, no icon or data, straight to AddLogEntity (no sweep,
//   no merge).
// - CreateLogEntity: drops the expired entries first (so an expired line is never extended), then a
//   live entry with the same Data[0] takes the summed count, lives 2 s from now and is announced by
//   OnLogUpdated (its format, colour and icon stay); else a new 2 s entry goes to AddLogEntity, which
//   appends it and raises OnLogAdded.
// Instance() is set when the object is created and reads none once it is gone.
#include <memory>
#include <vector>

#include "Architecture/Core/Controller/ControllerMono.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "Game/Drop/DropManager.h"
#include "Game/UI/LogEntity.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

class LogController : public Architecture::Core::Controller::ControllerMono<> {
public:
    using ItemRecordPtr = Game::Inventory::ItemRecordPtr;
    using EntityPtr = std::shared_ptr<LogEntity>;
    static constexpr float LevelLife = 5.0f;
    static const Engine::Color Received;
    static const Engine::Color Reddish;

    static LogController* Instance() { return _instance.Get(); }

    Engine::Event<const EntityPtr&> OnLogAdded;
    Engine::Event<const EntityPtr&> OnLogUpdated;

    const std::vector<EntityPtr>& Logs() const { return _logsQueue; }

    void OnCreate() override;
    void Subscribe() override;
    void Unsubscribe() override;

    void AddLog(const Game::Drop::DropManager::Records& records);
    void AddLogLoosed(const Game::Drop::DropManager::Records& records);
    void ProcessDropLog(const ItemRecordPtr& rec, bool isDropped);
    void AddBrokenLog(const ItemRecordPtr& rec);
    void ProcessLevelLog(float level);
    void CreateLogEntity(std::shared_ptr<Engine::Sprite> icon, const std::string& format, Engine::Color color,
                         std::vector<LogEntity::Argument> data);
    void AddLogEntity(const EntityPtr& entry);

private:
    static inline Engine::Ref<LogController> _instance;
    std::vector<EntityPtr> _logsQueue;
    Engine::EventToken got_, lost_, level_, broken_;
};

ENGINE_TYPE(LogController, "Game.UI.LogController").Implements<Architecture::Core::Controller::IController>();

}  // namespace Game::UI
