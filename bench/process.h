#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <sys/types.h>

namespace coralwend::bench {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// A program run with the probe preloaded. It is killed with this object.
class Process {
public:
    explicit Process(std::vector<std::string> command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// Waits for the next picture and returns the time since the launch. Throws if none comes.
    Milliseconds awaitPicture();
    /// Waits that long, and counts the pictures shown since the last wait.
    int picturesDuring(Milliseconds span);
    /// Of all its threads so far.
    Milliseconds processorTime() const;
    pid_t id() const { return id_; }

private:
    bool pictureBefore(Clock::time_point deadline);

    Clock::time_point launch_;
    pid_t id_ = 0;
    int pictures_ = -1;
};

/// The most memory that a process has had resident, in MiB.
double peakMemory(pid_t process);

} // namespace coralwend::bench
