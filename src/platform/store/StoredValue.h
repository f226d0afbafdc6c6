#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace engine::store {

// One value of the progress store: the alternative held is the key's kind.
using StoredValue = std::variant<int, float, std::string>;

// A value as read from the file at open.
struct StoredRow {
    std::string key;
    StoredValue value;
};

// A value to be written; both point into the store's memory and stay valid until the write ends.
struct StoredChange {
    std::string_view key;
    const StoredValue* value;
};

} // namespace engine::store
