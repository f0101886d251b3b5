#pragma once

#include "engine/geometry.h"

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace coralwend::bake {

/// Makes some files of the assets folder, which depend on nothing but its `inputs` and `values`.
struct Job {
    std::string subject; ///< What a failure is reported under: the source file, where there is one.
    std::vector<std::filesystem::path> inputs;
    std::vector<double> values; ///< What it takes from the game's tables.
    std::vector<std::string> outputs;
    std::function<void(const std::filesystem::path& assets)> make;

    void dependOn(engine::Point p) { values.insert(values.end(), {p.x, p.y}); }
    void dependOn(const engine::Rect& r) { values.insert(values.end(), {r.x, r.y, r.width, r.height}); }
};

/// Runs the jobs whose files are missing or out of date, on all cores.
class Oven {
public:
    /// `stamps` remembers what each file was made from. Every job also depends on the `commonInputs`.
    Oven(std::filesystem::path assets, std::filesystem::path stamps,
         const std::vector<std::filesystem::path>& commonInputs = {});

    /// A job that fails leaves none of its files and does not stop the others. The jobs of one call must not
    /// read each other's files.
    void bake(const std::vector<Job>& jobs);
    /// Deletes what earlier runs made and no job of this run makes.
    void removeLeftovers() const;

    int filesBaked() const { return filesBaked_; }
    /// One line for each job that failed.
    const std::vector<std::string>& failures() const { return failures_; }

private:
    bool bakeIfStale(const Job& job) const;
    void discard(const std::string& output) const;

    std::filesystem::path assets_;
    std::filesystem::path stamps_;
    std::string commonFingerprint_;
    std::set<std::string> claimed_;
    int filesBaked_ = 0;
    std::vector<std::string> failures_;
};

} // namespace coralwend::bake
