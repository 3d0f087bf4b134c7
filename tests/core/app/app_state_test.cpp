#include <gtest/gtest.h>

#include <cstring>

#include "zeb/app.h"
#include "zeb/attr.h"

namespace {

TEST(AppState, UpdateCounterNestsAndAttribute704LetsMessagesThrough)
{
    EXPECT_FALSE(zebv_app_is_update_in_progress());
    EXPECT_FALSE(zebv_app_proc_update());
    zebv_app_set_update(TRUE);
    zebv_app_set_update(TRUE);
    EXPECT_TRUE(zebv_app_is_update_in_progress());
    EXPECT_TRUE(zebv_app_proc_update());

    zebk_vobj_set_attr(nullptr, ATTR_NO_UPDATE_STATE, 1);
    EXPECT_TRUE(zebv_app_is_update_in_progress());
    EXPECT_FALSE(zebv_app_proc_update());
    // The attribute is a 16-bit value.
    zebk_vobj_set_attr(nullptr, ATTR_NO_UPDATE_STATE, 0x10000);
    EXPECT_TRUE(zebv_app_proc_update());
    zebk_vobj_set_attr(nullptr, ATTR_NO_UPDATE_STATE, 0);

    zebv_app_set_update(FALSE);
    EXPECT_TRUE(zebv_app_proc_update());
    zebv_app_set_update(FALSE);
    EXPECT_FALSE(zebv_app_is_update_in_progress());
    EXPECT_FALSE(zebv_app_proc_update());
}

TEST(AppState, DefaultToolsOverwriteEveryField)
{
    CTOOLS tools;
    std::memset(&tools, 0x5A, sizeof tools);
    EXPECT_EQ(zebv_app_get_default_ctools(&tools), &tools);
    EXPECT_EQ(tools.pen.width, 1);
    EXPECT_EQ(tools.pen.pattern, PATTERN_SOLID);
    EXPECT_EQ(tools.pen.style, PEN_STYLE_SOLID);
    EXPECT_EQ(tools.pen.color, 0x07000000u);
    EXPECT_EQ(tools.brush.pattern, PATTERN_SOLID);
    EXPECT_EQ(tools.brush.color, 0x0BFFFFFFu);
    EXPECT_EQ(tools.mode, DRAW_MODE_COPY);
    EXPECT_EQ(tools.fore_color, COLOR_BLACK);
    EXPECT_EQ(tools.back_color, COLOR_WHITE);
    EXPECT_EQ(tools.opaque_text, FALSE);
    EXPECT_EQ(zebv_app_get_default_ctools(nullptr), nullptr);
}

}  // namespace
