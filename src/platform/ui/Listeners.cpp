/*
 * Keeps callbacks in the order they were added and runs them in that order. Ids come from a rising
 * counter, so an id is not handed out again after its listener is removed.
 */
#include "platform/ui/Listeners.h"

#include <algorithm>

namespace engine {

ListenerId Listeners::Add(std::function<void()> fn, std::string name) {
    const ListenerId id = next_++;
    // Snapshots share the callable through the pointer, so a listener that removes itself stays
    // alive until its call returns.
    entries_.push_back(
        {id, std::move(name), std::make_shared<const std::function<void()>>(std::move(fn))});
    return id;
}

bool Listeners::Remove(ListenerId id) {
    return std::erase_if(entries_, [id](const Entry& e) { return e.id == id; }) > 0;
}

std::size_t Listeners::RemoveNamed(std::string_view name) {
    return std::erase_if(entries_, [name](const Entry& e) { return e.name == name; });
}

bool Listeners::Has(std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [name](const Entry& e) { return e.name == name; });
}

std::vector<std::string> Listeners::names() const {
    std::vector<std::string> out;
    for (const auto& e : entries_) {
        out.push_back(e.name);
    }
    return out;
}

void Listeners::Invoke() const {
    // A snapshot: a listener may change the list (or remove itself) while it runs.
    const std::vector<Entry> snapshot = entries_;
    for (const auto& e : snapshot) {
        // Looks in the live list, so a listener removed by an earlier one is skipped.
        const bool stillListed = std::any_of(entries_.begin(), entries_.end(),
                                             [&](const Entry& live) { return live.id == e.id; });
        // Calling an empty std::function would throw, so empty ones are passed over.
        if (stillListed && *e.fn) {
            (*e.fn)();
        }
    }
}

} // namespace engine
