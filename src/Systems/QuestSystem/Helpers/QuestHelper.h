#pragma once
// The quest system's own log: it discards what it is given (errors go to the engine log).
#include <string>

namespace Systems::QuestSystem::Helpers {

class QuestHelper {
public:
    static void Log(const std::string&) {}
    template <class... A>
    static void Log(const std::string&, const A&...) {}
};

}  // namespace Systems::QuestSystem::Helpers
