#include "host/documents.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>

namespace coralwend::host {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// An open file or folder. If it could not be opened, every call on it fails.
struct Descriptor {
    Descriptor(const fs::path& path, int flags) : number(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0)
            ::close(number);
    }

    const int number;
};

bool writeToDisk(const fs::path& path, const std::string& text) {
    const Descriptor file{path, O_WRONLY | O_CREAT | O_TRUNC};
    return ::write(file.number, text.data(), text.size()) == std::ssize(text) && ::fsync(file.number) == 0;
}

std::string boxFile(const std::string& name) {
    return name + ".json";
}

} // namespace

std::optional<std::string> Documents::read(const std::string& name) {
    std::error_code error;
    // This fails for all but regular files, so a pipe or a device is never opened.
    const std::uintmax_t size = fs::file_size(folder_ / name, error);
    if (folder_.empty() || error || size > largestFile)
        return std::nullopt;
    std::string text(size, '\0');
    if (!std::ifstream{folder_ / name, std::ios::binary}.read(text.data(), std::ssize(text)))
        return std::nullopt;
    return text;
}

void Documents::write(const std::string& name, const std::string& text) {
    std::error_code error;
    fs::create_directories(folder_, error);
    const Descriptor folder{folder_, O_RDONLY | O_DIRECTORY};
    if (folder.number < 0)
        return;
    // The draft's name is fixed, so that kills leave no litter; the lock keeps two running games out of it.
    ::flock(folder.number, LOCK_EX);
    const fs::path draft = folder_ / (name + ".new");
    if (!writeToDisk(draft, text) || ::rename(draft.c_str(), (folder_ / name).c_str()) != 0)
        fs::remove(draft, error);
}

engine::Values Documents::readBox(const std::string& name) {
    const json box = json::parse(read(boxFile(name)).value_or(""), nullptr, /*allow_exceptions=*/false);
    engine::Values values;
    if (!box.is_object())
        return values;
    for (const auto& [key, value] : box.items()) {
        if (value.is_boolean())
            values.emplace(key, value.get<bool>());
        else if (value.is_number())
            values.emplace(key, value.get<double>());
        else if (value.is_string())
            values.emplace(key, value.get<std::string>());
    }
    return values;
}

void Documents::writeBox(const std::string& name, const engine::Values& values) {
    json box = json::object();
    for (const auto& [key, value] : values)
        box[key] = std::visit([](const auto& held) { return json(held); }, value);
    write(boxFile(name), box.dump(2, ' ', false, json::error_handler_t::replace) + '\n');
}

} // namespace coralwend::host
