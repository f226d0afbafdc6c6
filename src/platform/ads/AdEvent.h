#pragma once

#include <functional>
#include <map>

namespace engine::ads {

// An advert's event: any number of handlers, called in the order added. Handlers may add or
// remove handlers, or destroy the advert, while the event is being raised.
template <class... Args> class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler) {
        const int id = nextId_++;
        handlers_.emplace(id, std::move(handler));
        return id;
    }
    void Remove(int id) { handlers_.erase(id); }
    void Clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }

    void Raise(Args... args) const {
        const auto handlers = handlers_; // a handler may change the list or end its owner
        for (const auto& [id, handler] : handlers) {
            handler(args...);
        }
    }

private:
    std::map<int, Handler> handlers_;
    int nextId_ = 1;
};

} // namespace engine::ads
