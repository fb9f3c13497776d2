/*
 * Turns the text of required quest ids into a list on first request and hands out that same list
 * afterwards.
 */
#include "Game/Import/Quests/Data/QuestData.h"

#include "engine/types/ValueText.h"

namespace Game::Import::Quests::Data {

const std::vector<std::int32_t>& QuestData::RequiredQuestId() const {
    // The optional tells "not parsed yet" from "parsed, no ids"; changing the text after the first
    // call has no effect.
    if (!_requiredQuestIds) {
        std::vector<std::int32_t> ids;
        std::string_view rest = _requiredQuestIdsString;
        while (true) {
            const auto cut = rest.find(';');
            // "3;;x;7" yields 3 and 7.
            if (auto id = Engine::ValueText::ParseInt32(rest.substr(0, cut))) ids.push_back(*id);
            if (cut == std::string_view::npos) break;
            rest.remove_prefix(cut + 1);
        }
        _requiredQuestIds = std::move(ids);
    }
    return *_requiredQuestIds;
}

}  // namespace Game::Import::Quests::Data
