#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine::store {

// One value of the progress store: the alternative held is the key's kind.
using StoredValue = std::variant<int, float, std::string>;

// The kinds a value can have, in the order of StoredValue's alternatives.
enum class StoredKind { Int, Float, String };

// The kind the game reads a key with, or none for a key it does not declare.
using DeclaredKinds = std::function<std::optional<StoredKind>(std::string_view key)>;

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
