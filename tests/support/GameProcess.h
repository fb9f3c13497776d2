#pragma once
// Runs a built program of the project (the game, or a test build of it) as a child process, its
// standard output and error captured in files of a folder.
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Testing {

class GameProcess {
public:
    struct Output {
        int code = -1;  // the exit code; 128 + the signal when one ended it
        std::string out, err;
    };

    // `folder` receives the output files "out<N>" and "err<N>".
    GameProcess(std::string executable, std::string folder)
        : executable_(std::move(executable)), folder_(std::move(folder)) {}

    // Files the program writes may grow to this many bytes, no further (a full disk); 0: no limit.
    void SetFileSizeLimit(std::uint64_t bytes) { fileSizeLimit_ = bytes; }
    // An environment variable of the later runs, beside this process's own; an empty value removes
    // it again.
    void SetEnv(const std::string& name, const std::string& value);

    // Starts the program and waits until it ends.
    Output Run(const std::vector<std::string>& args);
    // Starts it and returns at once: the process id, or -1.
    pid_t Start(const std::vector<std::string>& args);
    // Waits for a started process; what it wrote so far is read from its files.
    Output Wait(pid_t pid);

private:
    std::string executable_, folder_;
    std::uint64_t fileSizeLimit_ = 0;
    std::vector<std::pair<std::string, std::string>> env_;
    int runs_ = 0;
    std::string outPath_, errPath_;
};

}  // namespace Testing
