#pragma once
// A log for messages that a retry loop repeats: the first of each text is logged at once, the same
// text again is only counted. Flush (also on destruction) logs one information line per text that
// came again, with its count, and forgets the counts. Main thread only.
//
//   repeats_.Write(LogLevel::Error, "[Loader] -> Loading Error: " + error, this);
//   ...on success: repeats_.Flush();
#include <string>
#include <vector>

#include "engine/log/Debug.h"

namespace Engine {

class RepeatedLog {
public:
    RepeatedLog() = default;
    RepeatedLog(const RepeatedLog&) = delete;
    RepeatedLog& operator=(const RepeatedLog&) = delete;
    ~RepeatedLog() { Flush(); }

    void Write(LogLevel level, const std::string& text, const Object* context = nullptr);
    // How often the text was written since it was first logged (0: never).
    int Count(const std::string& text) const;
    // The text written last, with " (N times)" when it came more than once; empty when nothing was
    // written since the last flush.
    std::string Last() const;
    void Flush();

private:
    struct Entry {
        std::string text;
        int count = 0;
    };
    std::vector<Entry> entries_;
    std::string last_;
};

}  // namespace Engine
