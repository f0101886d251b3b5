/*
 * Rebuilds generated files only when their recipe has changed. For each output the stamps folder
 * holds a file of the same name with a digest of the common inputs, the job's inputs and its
 * values. A bake first claims output names on the calling thread, then checks and makes the
 * accepted jobs on worker threads, and gathers their errors once all have ended. Claims last as
 * long as the oven, and the final clean-up relies on them.
 */
#include "bake/oven.h"

#include "bake/files.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace coralwend::bake {
namespace {

namespace fs = std::filesystem;

std::string digest(std::string_view bytes) {
    return std::to_string(std::hash<std::string_view>{}(bytes));
}

/// By content and not by date, so that switching branches bakes only what differs.
std::string fingerprint(const std::vector<fs::path>& files) {
    std::string digests;
    // The space keeps digests apart: 12 then 3 must not read like 1 then 23.
    for (const fs::path& file : files)
        digests += digest(readFile(file)) + ' ';
    return digests;
}

// Returns only when all work is done, as the threads join when `workers` is destroyed, which
// happens before `next` goes. `work` must not throw, since an exception that leaves a thread ends
// the program.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1U));
    for (std::jthread& worker : workers)
        worker = std::jthread{[&] {
            for (std::size_t i = next++; i < count; i = next++)
                work(i);
        }};
}

} // namespace

Oven::Oven(fs::path assets, fs::path stamps, const std::vector<fs::path>& commonInputs)
    : assets_(std::move(assets)), stamps_(std::move(stamps)), commonFingerprint_(fingerprint(commonInputs)) {
    fs::create_directories(assets_);
    fs::create_directories(stamps_);
}

void Oven::bake(const std::vector<Job>& jobs) {
    std::vector<const Job*> accepted;
    for (const Job& job : jobs) {
        // One taken name refuses the whole job, and its other names stay unclaimed.
        const auto taken =
            std::ranges::find_if(job.outputs, [&](auto& file) { return claimed_.contains(file); });
        if (taken != job.outputs.end()) {
            failures_.push_back(job.subject + ": " + *taken + " is already made from another source");
            continue;
        }
        claimed_.insert(job.outputs.begin(), job.outputs.end());
        accepted.push_back(&job);
    }

    // One slot for each job lets threads report without a lock and keeps failures in job order.
    std::vector<std::string> errors(accepted.size());
    std::atomic<int> baked = 0;
    inParallel(accepted.size(), [&](std::size_t i) {
        const Job& job = *accepted[i];
        try {
            if (bakeIfStale(job))
                baked += static_cast<int>(job.outputs.size());
        } catch (const std::exception& error) {
            errors[i] = job.subject + ": " + error.what();
            for (const std::string& output : job.outputs)
                discard(output);
        }
    });
    filesBaked_ += baked;
    std::ranges::copy_if(errors, std::back_inserter(failures_), [](auto& error) { return !error.empty(); });
}

bool Oven::bakeIfStale(const Job& job) const {
    std::string recipe = commonFingerprint_ + fingerprint(job.inputs);
    for (const double value : job.values)
        recipe += std::to_string(value) + ' ';
    const std::string stamp = digest(recipe);

    // One output that is missing or has another stamp is enough to remake all of the job's files.
    const auto fresh = [&](const std::string& output) {
        return fs::exists(assets_ / output) && fs::exists(stamps_ / output) &&
               readFile(stamps_ / output) == stamp;
    };
    if (std::ranges::all_of(job.outputs, fresh))
        return false;

    // Blank while the files are written, so that an interrupted run leaves nothing half-made that looks
    // fresh.
    for (const std::string& output : job.outputs)
        writeFile(stamps_ / output, "");
    job.make(assets_);
    for (const std::string& output : job.outputs)
        writeFile(stamps_ / output, stamp);
    return true;
}

void Oven::removeLeftovers() const {
    // The listing is copied first because discarding deletes from the folder being listed. Going
    // by stamps spares assets that were never baked, such as the fonts.
    for (const fs::path& stamp : std::vector<fs::path>(fs::directory_iterator{stamps_}, {}))
        if (!claimed_.contains(stamp.filename()))
            discard(stamp.filename());
}

void Oven::discard(const std::string& output) const {
    // A file that is already gone must not throw here, as this also runs while a worker handles a
    // failure.
    std::error_code ignored;
    fs::remove(assets_ / output, ignored);
    fs::remove(stamps_ / output, ignored);
}

} // namespace coralwend::bake
