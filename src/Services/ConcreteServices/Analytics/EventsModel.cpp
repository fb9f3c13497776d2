/*
 * Turns configuration rows into aggregate models, resolving each listed type name through a cache
 * of EventModel objects. InjectBalance only stores the rows, so it has to run before Initialize.
 */
#include "Services/ConcreteServices/Analytics/EventsModel.h"

#include <algorithm>
#include <stdexcept>

#include "engine/log/Debug.h"

namespace Services::ConcreteServices::Analytics {

namespace {
// Empty pieces are kept: "A,,B" gives "A", "" and "B", and an empty text gives one empty piece.
std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        pieces.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return pieces;
        start = comma + 1;
    }
}
}  // namespace

void EventsModel::InjectBalance(const std::vector<std::shared_ptr<EventAggregateConfig>>& collection) {
    collection_ = collection;
}

// One name always yields the same pointer, which Initialize relies on to spot duplicates. A failed
// Create leaves no cache entry.
std::shared_ptr<const EventModel> EventsModel::GetEventModel(const std::string& outsideName) {
    auto it = eventModels_.find(outsideName);
    if (it != eventModels_.end()) return it->second;
    auto model = std::make_shared<const EventModel>(EventModel::Create(outsideName));
    eventModels_.emplace(outsideName, model);
    return model;
}

void EventsModel::Initialize() {
    try {
        for (const auto& row : collection_) {
            if (!row) continue;
            std::vector<std::shared_ptr<const EventModel>> list;
            for (const std::string& piece : SplitAtCommas(row->TriggerIds)) list.push_back(GetEventModel(piece));
            std::vector<std::shared_ptr<const EventModel>> triggers = list;
            // Splitting an empty DataIds would yield one empty name to look up, so it is skipped.
            if (!row->DataIds.empty())
                for (const std::string& piece : SplitAtCommas(row->DataIds)) {
                    auto model = GetEventModel(piece);
                    // Compares pointers, not contents. TriggerIds "A,B" with DataIds "B,C" gives
                    // triggers A, B and data A, B, C.
                    if (std::find(list.begin(), list.end(), model) == list.end()) list.push_back(model);
                }
            EventAggregateModel aggregate{std::move(triggers), std::move(list), row->Name};
            auto same = std::find_if(aggregateModels_.begin(), aggregateModels_.end(),
                                     [&](const EventAggregateModel& m) { return m.Name == row->Name; });
            if (same != aggregateModels_.end())
                *same = std::move(aggregate);
            else
                aggregateModels_.push_back(std::move(aggregate));
        }
    } catch (const std::exception& e) {
        // Rows finished before the failure stay in aggregateModels_.
        Engine::Debug::LogException(e);
    }
}

}  // namespace Services::ConcreteServices::Analytics
