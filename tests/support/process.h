#pragma once

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace coralwend::tests {

/// Another program, which outlives neither this object nor a test that is killed.
class Process {
public:
    explicit Process(std::vector<std::string> command) {
        std::vector<char*> arguments;
        arguments.reserve(command.size() + 1);
        for (std::string& word : command)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);

        id_ = fork();
        if (id_ < 0)
            throw std::runtime_error("cannot start " + command.front());
        if (id_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execvp(arguments.front(), arguments.data());
            _exit(notFound);
        }
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() { stop(); }

    bool running() { return !reap(WNOHANG); }

    /// Waits for its end. 0 for success, as `waitpid` has it.
    int wait() { return reap(0).value_or(-1); }

    /// Asks it to end, and waits.
    int stop() {
        if (running())
            kill(id_, SIGTERM);
        return wait();
    }

private:
    static constexpr int notFound = 127;

    std::optional<int> reap(int options) {
        if (int status = 0; !status_ && waitpid(id_, &status, options) == id_)
            status_ = status;
        return status_;
    }

    pid_t id_;
    std::optional<int> status_;
};

} // namespace coralwend::tests
