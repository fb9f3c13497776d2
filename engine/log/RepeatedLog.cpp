/*
 * Keeps one counted entry per text, in order of first writing, so repeats stay silent until Flush
 * reports and clears them.
 */
#include "engine/log/RepeatedLog.h"

namespace Engine {

void RepeatedLog::Write(LogLevel level, const std::string& text, const Object* context) {
    last_ = text;
    // Only the text is compared: the same text with another level or context counts as a repeat.
    for (Entry& e : entries_)
        if (e.text == text) {
            ++e.count;
            return;
        }
    entries_.push_back({text, 1});
    Debug::Write(level, text, context);
}

int RepeatedLog::Count(const std::string& text) const {
    for (const Entry& e : entries_)
        if (e.text == text) return e.count;
    return 0;
}

std::string RepeatedLog::Last() const {
    const int count = Count(last_);
    return count > 1 ? last_ + " (" + std::to_string(count) + " times)" : last_;
}

void RepeatedLog::Flush() {
    // The count includes the first write, so 1 means nothing was held back.
    for (const Entry& e : entries_)
        if (e.count > 1) Debug::Log("(logged once, repeated " + std::to_string(e.count) + " times in all) " + e.text);
    entries_.clear();
    last_.clear();
}

}  // namespace Engine
