/*
 * Checks when module contexts get their instance and how they are torn down. A context is
 * initialised at its first use, and zebv_static_destroy runs the term functions, which append a
 * letter to order. Both cases expect order to be empty at the start and neither clears it, so each
 * needs a process of its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/memory/module_context.h"
#include "zeb/memory.h"

namespace {

std::string order;

struct Counter {
    int value;
};

void init_a(Counter& c)
{
    c.value = 10;
}
void term_a(Counter&)
{
    order += 'a';
}
void init_b(Counter& c)
{
    c.value = 20;
}
void term_b(Counter&)
{
    order += 'b';
}

constinit zeb::ModuleContext<Counter, init_a, term_a> context_a;
constinit zeb::ModuleContext<Counter, init_b, term_b> context_b;
constinit zeb::ModuleContext<Counter> context_plain;

TEST(ModuleContext, BindsOnFirstUseAndTearsDownInThatOrder)
{
    EXPECT_EQ(context_b->value, 20);
    context_b->value = 21;
    EXPECT_EQ(context_a->value, 10);
    EXPECT_EQ(context_b->value, 21);
    EXPECT_EQ(context_plain->value, 0);
    zebv_static_destroy();
    // b was used before a, so b is torn down first, although a is declared first.
    EXPECT_EQ(order, "ba");
}

void* made = nullptr;
void* make(StaticDescriptor*)
{
    return &made;
}

TEST(ModuleContext, CreateReplacesStorageAndJoinsNoTeardown)
{
    StaticDescriptor descriptor{};
    descriptor.create = make;
    descriptor.term = [](void*) { order += 'x'; };
    // What create returns becomes the instance, and the descriptor's term is not called at
    // teardown.
    EXPECT_EQ(zebv_static_init(&descriptor), &made);
    EXPECT_EQ(descriptor.instance, &made);
    zebv_static_destroy();
    EXPECT_EQ(order, "");
}

}  // namespace
