#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using ListenerId = std::uint64_t;

// A list of callbacks with optional names (a button's handlers, a tween's finished event).
// Invoking is safe against listeners that add or remove listeners: the ones present when the
// call began run, unless they were removed before their turn.
class Listeners {
public:
    ListenerId Add(std::function<void()> fn, std::string name = {});
    bool Remove(ListenerId id);
    // Removes every listener with this name; returns how many went.
    std::size_t RemoveNamed(std::string_view name);
    void Clear() { entries_.clear(); }

    bool Has(std::string_view name) const;
    std::vector<std::string> names() const;
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    void Invoke() const;

private:
    struct Entry {
        ListenerId id;
        std::string name;
        std::shared_ptr<const std::function<void()>> fn;
    };
    std::vector<Entry> entries_;
    ListenerId next_ = 1;
};

} // namespace engine
