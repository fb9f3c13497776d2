/*
 * Runs a program through fork and execve and collects its exit code and output. Start picks a new
 * pair of output files, builds the arguments and environment and forks; Wait collects the process
 * and reads the files of the latest Start. To get a process's own output, wait for it before
 * starting the next.
 */
#include "support/GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/DamagedFiles.h"

extern char** environ;

namespace Testing {

void GameProcess::SetEnv(const std::string& name, const std::string& value) {
    std::erase_if(env_, [&](const auto& entry) { return entry.first == name; });
    if (!value.empty()) env_.emplace_back(name, value);
}

pid_t GameProcess::Start(const std::vector<std::string>& args) {
    outPath_ = folder_ + "/out" + std::to_string(runs_);
    errPath_ = folder_ + "/err" + std::to_string(runs_);
    ++runs_;
    // Everything the child needs is made before fork: after it only async-signal-safe calls.
    std::vector<std::string> all = {executable_};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> vars;
    for (char** e = environ; *e; ++e) {
        const std::string var = *e;
        bool replaced = false;
        // The "=" keeps a longer name apart: an entry for HOME replaces "HOME=/root" but leaves
        // "HOMEPAGE=x".
        for (const auto& [name, value] : env_) replaced = replaced || var.rfind(name + "=", 0) == 0;
        if (!replaced) vars.push_back(var);
    }
    for (const auto& [name, value] : env_) vars.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (auto& v : vars) envp.push_back(v.data());
    envp.push_back(nullptr);
    const std::uint64_t limit = fileSizeLimit_;
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    const int out = ::open(outPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(errPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // _exit skips the exit handlers and unwritten buffers copied from the parent. Code 126 means
    // the output could not be redirected, 127 below that the program did not start.
    if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(126);
    // The ignored signal and the limit both survive execve, so they hold for the program itself.
    if (limit > 0) {
        // Writes past the limit fail with EFBIG, as on a full disk, instead of ending the process.
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit rl{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
        ::setrlimit(RLIMIT_FSIZE, &rl);
    }
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
}

GameProcess::Output GameProcess::Wait(pid_t pid) {
    Output run;
    int status = 0;
    // A failed start (-1) keeps the code -1. Exit code 3 gives 3; an end by signal 9 gives 137.
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid)
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = FileBytes(outPath_);
    run.err = FileBytes(errPath_);
    return run;
}

GameProcess::Output GameProcess::Run(const std::vector<std::string>& args) { return Wait(Start(args)); }

}  // namespace Testing
