#pragma once

#include "engine/platform.h"

#include <filesystem>

namespace coralwend::host {

/// A folder of small files, made when the first is written. The box "x" is the JSON file "x.json".
class Documents : public engine::Documents {
public:
    /// The game writes nothing near this size. A larger file is taken as missing.
    static constexpr std::size_t largestFile = 64 * 1024;

    /// With an empty path nothing is kept.
    explicit Documents(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::optional<std::string> read(const std::string& name) override;
    void write(const std::string& name, const std::string& text) override;
    engine::Values readBox(const std::string& name) override;
    void writeBox(const std::string& name, const engine::Values& values) override;

private:
    std::filesystem::path folder_;
};

} // namespace coralwend::host
