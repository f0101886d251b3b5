#pragma once

#include "engine/platform.h"

#include <optional>
#include <string>

namespace coralwend::engine {

/// A named, persistent key-value store. Changes stay in memory until `save`.
class SettingsBox {
public:
    SettingsBox(Documents& documents, std::string name)
        : documents_(documents), name_(std::move(name)), values_(documents.readBox(name_)) {}

    /// Nothing where the key is absent or holds another type. `T` is `bool`, `double` or `std::string`.
    template <class T>
    std::optional<T> retrieve(const std::string& key) const {
        const auto found = values_.find(key);
        const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? std::optional<T>{*value} : std::nullopt;
    }
    void store(const std::string& key, Value value) { values_.insert_or_assign(key, std::move(value)); }
    void save() const { documents_.writeBox(name_, values_); }

private:
    Documents& documents_;
    std::string name_;
    Values values_;
};

} // namespace coralwend::engine
