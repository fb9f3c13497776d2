#pragma once
// Bus messages of the imported quest module: a quest started, completed or was collected
// (outside name "Quest Changed"), and a collected quest's rewards were requested ("Quest Recieved").
// Each carries a text id or a 64-bit id (the module uses the 64-bit one) and the quest type.
//
// - LongId(): the 64-bit id, 0 when only a text id was given.
// - StringId(): the text id, else the 64-bit id as invariant decimal text.
// - IsValid(): one of the ids is present and the type is not Undefined.
#include <cstdint>
#include <optional>
#include <string>

#include "Architecture/EventManager/IEventData.h"
#include "Game/Import/Quests/Data/QuestEnums.h"
#include "Services/Core/OutsideTypeNameAttribute.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Import::Quests {

// The ids and type both messages share.
class QuestEventIds {
public:
    QuestEventIds() = default;
    QuestEventIds(std::string id, Data::QuestType type) : _strId(std::move(id)), _type(type) {}
    QuestEventIds(std::int64_t id, Data::QuestType type) : _longId(id), _type(type) {}

    std::int64_t LongId() const { return _longId.value_or(0); }
    [[deprecated("use LongId")]] std::string StringId() const { return _strId ? *_strId : std::to_string(LongId()); }
    Data::QuestType Type() const { return _type; }
    bool IsValid() const { return (_strId || _longId) && _type != Data::QuestType::Undefined; }

private:
    std::optional<std::string> _strId;
    std::optional<std::int64_t> _longId;
    Data::QuestType _type = Data::QuestType::Undefined;
};

struct QuestCompletionChangedEvent : Architecture::EventManager::IEventData, QuestEventIds {
    QuestCompletionChangedEvent() = default;
    QuestCompletionChangedEvent(std::string id, Data::QuestType type, Data::QuestCompletionStatus status)
        : QuestEventIds(std::move(id), type), Status(status) {}
    QuestCompletionChangedEvent(std::int64_t id, Data::QuestType type, Data::QuestCompletionStatus status)
        : QuestEventIds(id, type), Status(status) {}

    template <class Id>
    static QuestCompletionChangedEvent QuestStarted(Id id, Data::QuestType type) {
        return {std::move(id), type, Data::QuestCompletionStatus::Started};
    }
    template <class Id>
    static QuestCompletionChangedEvent QuestCompleted(Id id, Data::QuestType type) {
        return {std::move(id), type, Data::QuestCompletionStatus::Completed};
    }
    template <class Id>
    static QuestCompletionChangedEvent QuestCollected(Id id, Data::QuestType type) {
        return {std::move(id), type, Data::QuestCompletionStatus::Collected};
    }

    Data::QuestCompletionStatus Status = Data::QuestCompletionStatus::Started;
};

struct QuestRewardReceivedEvent : Architecture::EventManager::IEventData, QuestEventIds {
    QuestRewardReceivedEvent() = default;
    QuestRewardReceivedEvent(std::string id, Data::QuestType type) : QuestEventIds(std::move(id), type) {}
    QuestRewardReceivedEvent(std::int64_t id, Data::QuestType type) : QuestEventIds(id, type) {}
};

ENGINE_TYPE(QuestCompletionChangedEvent, "Game.Import.Quests.QuestCompletionChangedEvent")
    .Implements<Architecture::EventManager::IEventData>()
    .Attribute(Services::Core::OutsideTypeNameAttribute("Quest Changed"));
ENGINE_TYPE(QuestRewardReceivedEvent, "Game.Import.Quests.QuestRewardReceivedEvent")
    .Implements<Architecture::EventManager::IEventData>()
    .Attribute(Services::Core::OutsideTypeNameAttribute("Quest Recieved"));

}  // namespace Game::Import::Quests
