/*
 * Loads the quest and giver documents from text resources and checks them before publishing
 * either. Load reads and parses the quests first, then the givers, and stops at the first failure
 * with one logged error. Only when both have passed does it set the two lists and run the
 * completion callback.
 */
#include "Systems/QuestSystem/Data/DummyDataService.h"

#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/serialization/JsonSerializer.h"

namespace Systems::QuestSystem::Data {

using Configurations::QuestConfig;
using Configurations::QuestGiverConfig;

namespace {

// Parses a JSON array into shared records and guarantees that a successful result holds no null
// pointer, which ParseQuests relies on when it dereferences each quest.
template <class R>
Engine::ParseResult<std::vector<std::shared_ptr<R>>> ParseArray(const std::string& text, const char* what) {
    using List = std::vector<std::shared_ptr<R>>;
    // The npos test has to come first, since it guards the subscript after it. Blank text fails
    // here, and so does a document starting with '{', with a message naming the expected records.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos || text[text.find_first_not_of(" \t\r\n")] != '[')
        return Engine::ParseResult<List>::Failure(std::string("not a JSON array of ") + what);
    auto list = Engine::JsonSerializer::Deserialize<List>(text);
    if (!list) return list;
    // A null at index 1 of the quests document fails the whole parse with "entry 1 is not one of
    // the quest records".
    for (std::size_t i = 0; i < list.Value().size(); ++i)
        if (!list.Value()[i])
            return Engine::ParseResult<List>::Failure("entry " + std::to_string(i) + " is not one of the " + what);
    return list;
}

std::optional<std::string> ReadResource(const std::string& path, std::string& error) {
    auto asset = Engine::Resources::Current().Load<Engine::TextAsset>(path);
    if (!asset) {
        error = "no such text resource";
        return std::nullopt;
    }
    return asset->Text();
}

}  // namespace

// A path that is not supplied leaves its member unchanged, and entries after the second are
// ignored.
void DummyDataService::Construct(std::vector<std::string> paths) {
    if (paths.size() > 0) _resPath = paths[0];
    if (paths.size() > 1) _questGiversPath = paths[1];
}

Engine::ParseResult<std::vector<std::shared_ptr<QuestConfig>>> DummyDataService::ParseQuests(const std::string& text) {
    auto list = ParseArray<QuestConfig>(text, "quest records");
    if (!list) return list;
    for (const auto& quest : list.Value()) {
        // Only an absent list is refused; a quest with an empty Conditions array passes.
        if (!quest->Conditions)
            return Engine::ParseResult<std::vector<std::shared_ptr<QuestConfig>>>::Failure(
                "quest " + std::to_string(quest->ID) + " has no Conditions list");
        for (const auto& condition : *quest->Conditions)
            if (!condition)
                return Engine::ParseResult<std::vector<std::shared_ptr<QuestConfig>>>::Failure(
                    "quest " + std::to_string(quest->ID) + " has a null condition");
    }
    return list;
}

Engine::ParseResult<std::vector<std::shared_ptr<QuestGiverConfig>>> DummyDataService::ParseGivers(
    const std::string& text) {
    return ParseArray<QuestGiverConfig>(text, "quest giver records");
}

void DummyDataService::Load(QuestConfigList& quests, QuestGiverList& givers, const std::function<void()>& onComplete) {
    // Both documents are read before either list is set: a fault in one leaves no quest and no giver.
    auto fail = [](const std::string& path, const std::string& reason) {
        Engine::Debug::LogError("[Quests] cannot read \"" + path + "\": " + reason +
                                "; the quest system is not set up");
    };
    std::string error;
    auto questText = ReadResource(_resPath, error);
    if (!questText) return fail(_resPath, error);
    auto parsedQuests = ParseQuests(*questText);
    if (!parsedQuests) return fail(_resPath, parsedQuests.Error());
    auto giverText = ReadResource(_questGiversPath, error);
    if (!giverText) return fail(_questGiversPath, error);
    auto parsedGivers = ParseGivers(*giverText);
    if (!parsedGivers) return fail(_questGiversPath, parsedGivers.Error());

    // The lists are const but the records they point to are not, so QuestBuilder::GetQuest can
    // still replace a definition's Rewards in place.
    quests = std::make_shared<const std::vector<std::shared_ptr<QuestConfig>>>(std::move(parsedQuests.Value()));
    givers = std::make_shared<const std::vector<std::shared_ptr<QuestGiverConfig>>>(std::move(parsedGivers.Value()));
    // Runs last because listeners may read both lists from inside the callback.
    if (onComplete) onComplete();
}

}  // namespace Systems::QuestSystem::Data
