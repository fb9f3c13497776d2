#pragma once
// Replaces the storage key of the record type it is registered on (its own registration only: an
// attribute on a base class does not count).
//
//   ENGINE_TYPE(QuestState, "Game.QuestState").Attribute(SerializationKeyAttribute{"Quests"});
#include <string>

namespace Architecture::State::Providers {

struct SerializationKeyAttribute {
    std::string Key;
};

}  // namespace Architecture::State::Providers
