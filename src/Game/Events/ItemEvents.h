#pragma once
// Bus messages about items (holder only; ItemEvents has no members of its own).
//
// - ItemEvent: something happened to the item of this design record.
// - ConsumeItemEvent: a food item was eaten (the item actions push it, the eating sounds answer it);
//   FoodRecord() is the same record as Record(), typed.
#include <memory>
#include <utility>

#include "Architecture/EventManager/IEventData.h"
#include "Game/Core/DataBase/Classes/BalanceBase.h"
#include "Game/Core/DataBase/Classes/Food.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Events {

class ItemEvents {
public:
    class ItemEvent : public virtual Architecture::EventManager::IEventData {
    public:
        explicit ItemEvent(std::shared_ptr<Game::DataBase::Classes::BalanceBase> record) : record_(std::move(record)) {}
        const std::shared_ptr<Game::DataBase::Classes::BalanceBase>& Record() const { return record_; }

    private:
        std::shared_ptr<Game::DataBase::Classes::BalanceBase> record_;
    };

    class ConsumeItemEvent : public ItemEvent {
    public:
        explicit ConsumeItemEvent(std::shared_ptr<Game::DataBase::Classes::Food> record)
            : ItemEvent(record), foodRecord_(std::move(record)) {}
        const std::shared_ptr<Game::DataBase::Classes::Food>& FoodRecord() const { return foodRecord_; }

    private:
        std::shared_ptr<Game::DataBase::Classes::Food> foodRecord_;
    };
};

}  // namespace Game::Events

ENGINE_TYPE_AS(GameEventsItemEvent, Game::Events::ItemEvents::ItemEvent, "Game.Events.ItemEvents+ItemEvent")
    .Implements<Architecture::EventManager::IEventData>();
ENGINE_TYPE_AS(GameEventsConsumeItemEvent, Game::Events::ItemEvents::ConsumeItemEvent,
               "Game.Events.ItemEvents+ConsumeItemEvent")
    .Base<Game::Events::ItemEvents::ItemEvent>();
