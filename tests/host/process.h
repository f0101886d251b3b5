#pragma once

#include "drive/temporaryfolder.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace coralwend::tests {

inline std::string contents(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream{file, std::ios::binary}.rdbuf();
    return text.str();
}

/// Asks again and again. It gives up only after far longer than the busiest machine needs.
template <class Condition>
bool eventually(Condition condition) {
    using namespace std::chrono;
    for (const auto end = steady_clock::now() + 3min; steady_clock::now() < end;
         std::this_thread::sleep_for(20ms))
        if (condition())
            return true;
    return false;
}

/// Another program, which never outlives the test.
class Process {
public:
    /// `command` is what env(1) takes: changes to the environment, then a program and its arguments.
    explicit Process(std::vector<std::string> command, const std::string& input = "") {
        command.insert(command.begin(), "env");
        std::vector<char*> arguments;
        arguments.reserve(command.size() + 1);
        for (std::string& word : command)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);
        std::ofstream{in_} << input;
        std::fflush(nullptr); // Or the child would print what is waiting here once more.

        if ((id_ = fork()) < 0)
            throw std::runtime_error("cannot start a process");
        if (id_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (freopen(in_.c_str(), "r", stdin) && freopen(out_.c_str(), "w", stdout) &&
                freopen(err_.c_str(), "w", stderr))
                execvp(arguments[0], arguments.data());
            _exit(127);
        }
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() { stop(); }

    bool running() { return !collect(WNOHANG); }
    /// The exit status, or -1 if a signal ended it.
    int wait() {
        collect(0);
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }
    int stop() {
        if (running())
            kill(id_, SIGTERM);
        return wait();
    }

    std::string output() const { return contents(out_); }
    std::string errors() const { return contents(err_); }

private:
    bool collect(int flags) { return ended_ = ended_ || waitpid(id_, &status_, flags) == id_; }

    drive::TemporaryFolder folder_;
    std::filesystem::path in_ = folder_.path() / "in";
    std::filesystem::path out_ = folder_.path() / "out";
    std::filesystem::path err_ = folder_.path() / "err";
    pid_t id_ = 0;
    int status_ = 0;
    bool ended_ = false;
};

} // namespace coralwend::tests
