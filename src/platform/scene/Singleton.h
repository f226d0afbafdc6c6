#pragma once

#include "platform/scene/Runtime.h"

#include <string_view>

namespace engine {

// A class-wide instance with an accessor that finds it in the active scene when unset.
// A class that declares `static constexpr const char* kHolderName = "..."` also gets a
// fresh holder object of that name, carrying a new component, when none exists.
//
//   class AdsManager : public engine::Component, public engine::Singleton<AdsManager> { ... };
template <class T> class Singleton {
public:
    static T* Instance() {
        if (instance_ && instance_->gameObject().destroyed()) {
            instance_ = nullptr;
        }
        if (!instance_ && Runtime::HasCurrent() && Scenes().hasActive()) {
            SetInstance(ActiveScene().template FindObjectOfType<T>(true));
            if constexpr (requires { T::kHolderName; }) {
                if (!instance_) {
                    auto& holder = ActiveScene().CreateObject(T::kHolderName);
                    SetInstance(&holder.template AddComponent<T>());
                }
            }
        }
        return instance_;
    }
    static bool HasInstance() { return instance_ != nullptr; }

protected:
    Singleton() = default;
    ~Singleton() {
        if (instanceBase_ == this) {
            instance_ = nullptr;
            instanceBase_ = nullptr;
        }
    }
    static void SetInstance(T* t) {
        instance_ = t;
        instanceBase_ = t; // the base address, compared in the destructor
    }

    static inline T* instance_ = nullptr;
    static inline const Singleton* instanceBase_ = nullptr;
};

} // namespace engine
