#pragma once
// A save observer's stored state; GetData() is its JSON text.
#include <string>

namespace Systems::QuestSystem::Observers::SaveObs {

class AbstractSnapshot {
public:
    virtual ~AbstractSnapshot() = default;
    virtual std::string GetData() const = 0;
};

}  // namespace Systems::QuestSystem::Observers::SaveObs
