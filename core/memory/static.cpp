// Module contexts: bound on first use, torn down in the order of first use.
#include "zeb/memory.h"

namespace {

StaticDescriptor* descriptor_list = nullptr;

void append_to_teardown(StaticDescriptor* descriptor)
{
    StaticDescriptor** link = &descriptor_list;
    while (*link != nullptr) {
        if (*link == descriptor)
            return;
        link = &(*link)->next;
    }
    descriptor->next = nullptr;
    *link = descriptor;
}

}  // namespace

extern "C" {

ZEB_API void* zebv_static_init(StaticDescriptor* descriptor)
{
    if (descriptor->create != nullptr) {
        descriptor->instance = descriptor->create(descriptor);
        return descriptor->instance;
    }
    // A descriptor without storage stays unbound; nothing in the toolkit declares one.
    if (descriptor->storage == nullptr)
        return nullptr;
    descriptor->instance = descriptor->storage;
    if (descriptor->init != nullptr)
        descriptor->init(descriptor->storage);
    if (descriptor->term != nullptr)
        append_to_teardown(descriptor);
    return descriptor->instance;
}

ZEB_API void zebv_static_destroy(void)
{
    for (StaticDescriptor* d = descriptor_list; d != nullptr; d = d->next)
        d->term(d->instance);
}

}  // extern "C"
