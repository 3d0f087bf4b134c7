// Typed access to a module's context, bound on first use through zebv_static_init.
#pragma once

#include "zeb/memory.h"

namespace zeb {

// One per module, as a constinit global: `constinit ModuleContext<Info, init_info> info;`.
// The storage starts value-initialised; Init completes it on binding and Term, when given,
// joins the teardown list of zebv_static_destroy.
template <typename T, void (*Init)(T&) = nullptr, void (*Term)(T&) = nullptr>
class ModuleContext {
public:
    constexpr ModuleContext() = default;
    ~ModuleContext() = default;
    ModuleContext(const ModuleContext&) = delete;
    ModuleContext& operator=(const ModuleContext&) = delete;

    T& get()
    {
        void* instance = descriptor_.instance;
        if (instance == nullptr)
            instance = zebv_static_init(&descriptor_);
        return *static_cast<T*>(instance);
    }
    T* operator->() { return &get(); }
    T& operator*() { return get(); }

private:
    static void init_thunk(void* storage) { Init(*static_cast<T*>(storage)); }
    static void term_thunk(void* instance) { Term(*static_cast<T*>(instance)); }

    T storage_{};
    StaticDescriptor descriptor_{nullptr,
                                 nullptr,
                                 Init != nullptr ? &init_thunk : nullptr,
                                 Term != nullptr ? &term_thunk : nullptr,
                                 nullptr,
                                 &storage_,
                                 static_cast<long>(sizeof(T)),
                                 0};
};

}  // namespace zeb
