#include "core/memory/live.h"

#include <gtest/gtest.h>

namespace {

using zeb::live::Kind;

TEST(LiveSet, AnswersByAddressAndKind)
{
    int a = 0;
    int b = 0;
    EXPECT_FALSE(zeb::live::contains(&a, Kind::slist));
    ASSERT_TRUE(zeb::live::add(&a, Kind::slist));
    EXPECT_TRUE(zeb::live::contains(&a, Kind::slist));
    EXPECT_FALSE(zeb::live::contains(&a, Kind::window));
    EXPECT_FALSE(zeb::live::contains(&b, Kind::slist));
    EXPECT_FALSE(zeb::live::contains(nullptr, Kind::slist));
    zeb::live::remove(&a);
    zeb::live::remove(&b);
    EXPECT_FALSE(zeb::live::contains(&a, Kind::slist));
}

}  // namespace
