/*
 * Parses the JSON text of a box once and turns its pairs into results on request. Results reads
 * through Pairs, so whichever is called first does the parsing.
 */
#include "Game/Lootbox/Data/Lootbox.h"

#include "Game/Lootbox/Data/LootItem.h"
#include "engine/log/Debug.h"
#include "engine/serialization/JsonUtility.h"

namespace Game {

const PairIntFloatArray& Lootbox::Pairs() const {
    if (!pairs_) {
        auto parsed = Engine::JsonUtility::FromJson<PairIntFloatArray>(jsonString_);
        if (parsed.Ok()) {
            pairs_ = std::move(parsed.Value());
        } else {
            Engine::Debug::LogError("[Lootbox] " + name_ + " (" + std::to_string(id_) +
                                    ") JsonString: " + parsed.Error());
            // The empty list is spelled out because a default PairIntFloatArray holds five pairs,
            // which would pass for real results.
            pairs_ = PairIntFloatArray{{}};
        }
    }
    return *pairs_;
}

std::vector<std::shared_ptr<ILootItem>> Lootbox::Results() const {
    std::vector<std::shared_ptr<ILootItem>> results;
    for (const PairIntFloat& pair : Pairs().pairs)
        results.push_back(std::make_shared<LootItem>(pair.itemId, 1, pair.chance));
    return results;
}

}  // namespace Game
