/*
 * Starts a program with the probe preloaded and a pipe on its descriptor 3, then reads one byte
 * from that pipe for each picture shown. Both ways of waiting go through pictureBefore, which
 * consumes the byte, so a picture is counted once and those that came between two waits fall to
 * the later one.
 */
#include "bench/process.h"

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace coralwend::bench {

Process::Process(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    std::string preload = "LD_PRELOAD=" CORALWEND_PROBE;
    std::vector<char*> environment{preload.data()};
    for (char** entry = environ; *entry; ++entry)
        environment.push_back(*entry);
    environment.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    pictures_ = ends[0];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy on descriptor 3 stays open in the new program, while the pipe's own ends close
    // there because of O_CLOEXEC.
    posix_spawn_file_actions_adddup2(&actions, ends[1], 3);
    launch_ = Clock::now();
    const int error =
        posix_spawn(&id_, arguments[0], &actions, nullptr, arguments.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    // With this end left open here, the pipe would never report its end, and a program that had
    // died would look merely idle.
    close(ends[1]);
    if (error != 0) {
        close(pictures_);
        throw std::runtime_error("cannot run " + command.front());
    }
}

// Waiting after the kill reaps the process, so it is gone before the next measurement begins.
Process::~Process() {
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
    close(pictures_);
}

bool Process::pictureBefore(Clock::time_point deadline) {
    // Rounded up, so that 0.4 ms left polls for 1 ms instead of returning at once. Past the
    // deadline it polls with 0, which still takes bytes already waiting.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd waiting{pictures_, POLLIN};
    if (poll(&waiting, 1, left > 0 ? static_cast<int>(left) : 0) <= 0)
        return false;
    // poll also wakes when the writing end closes; the read then yields no byte.
    if (char mark = 0; read(pictures_, &mark, 1) != 1)
        throw std::runtime_error("the program ended early");
    return true;
}

Milliseconds Process::awaitPicture() {
    if (!pictureBefore(Clock::now() + std::chrono::minutes{5}))
        throw std::runtime_error("the program shows nothing");
    return Clock::now() - launch_;
}

int Process::picturesDuring(Milliseconds span) {
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(span);
    int count = 0;
    while (pictureBefore(deadline))
        ++count;
    return count;
}

Milliseconds Process::processorTime() const {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(id_, &clock) != 0 || clock_gettime(clock, &time) != 0)
        throw std::runtime_error("cannot read the program's processor time");
    return std::chrono::seconds{time.tv_sec} + std::chrono::nanoseconds{time.tv_nsec};
}

double peakMemory(pid_t process) {
    std::ifstream status{"/proc/" + std::to_string(process) + "/status"};
    // Reads word by word up to the label; the number after it is in KiB, so 51200 gives 50. A
    // process already gone has no such file, which ends in the throw.
    for (std::string word; status >> word;)
        if (double kibibytes = 0; word == "VmHWM:" && status >> kibibytes)
            return kibibytes / 1024;
    throw std::runtime_error("cannot read the program's memory");
}

} // namespace coralwend::bench
