// The notebook's model on a real notebook: order, removal, walking, titles and misuse.
#include <cstring>
#include <string>
#include <vector>

#include "core/notebook/model.h"
#include "tests/native/notebook/notebook_fixture.h"
#include "zeb/image.h"
#include "zeb/notebk.h"

namespace {

using zeb::test::NotebookTest;
using NotebookModel = NotebookTest;

constexpr MSG_ID kInternalError = 0x00570000;

std::string tab_title(WINDOW nb, short tab)
{
    // A title the call left unwritten would read as "junk", and a null result reads as "?", so
    // neither can pass for an empty title.
    char buffer[64] = "junk";
    return zebv_notebk_get_tab_title(nb, tab, buffer, sizeof buffer) != nullptr ? buffer : "?";
}

TEST_F(NotebookModel, TabsGoWhereTheirIndexSaysAndTopPagesFollowRemovals)
{
    WINDOW nb = make_notebook(400, {});
    zebv_notebk_add_tab(nb, 0, "first", nullptr);
    zebv_notebk_add_tab(nb, 0, "second", nullptr);
    // An index past the end appends: the order goes from first, to second and first, to second,
    // first and third.
    zebv_notebk_add_tab(nb, 5, "third", nullptr);
    EXPECT_EQ(tab_title(nb, 0), "second");
    EXPECT_EQ(tab_title(nb, 1), "first");
    EXPECT_EQ(tab_title(nb, 2), "third");

    EXPECT_EQ(zebv_notebk_tab_get_top_page(nb, 0), -1);
    for (short p = 0; p < 3; ++p)
        zebv_notebk_add_page(nb, 0, p, nullptr, nullptr);
    EXPECT_EQ(zebv_notebk_tab_get_top_page(nb, 0), 0);
    // With the last of three pages on top, removing it leaves pages 0 and 1, and the top falls
    // back to 1. Removing a tab's only page gives -1, as for a tab that never had one.
    zebv_notebk_tab_set_top_page(nb, 0, 2);
    zebv_notebk_rem_page(nb, 0, 2);
    EXPECT_EQ(zebv_notebk_tab_get_top_page(nb, 0), 1);
    zebv_notebk_add_page(nb, 1, 0, nullptr, nullptr);
    zebv_notebk_rem_page(nb, 1, 0);
    EXPECT_EQ(zebv_notebk_tab_get_top_page(nb, 1), -1);

    // Neither an index nor the -1 that stands for no front tab, so an output left unwritten would
    // show.
    short tab = -2;
    zebv_notebk_add_page(nb, 1, 0, nullptr, nullptr);
    zebv_notebk_set_front_page(nb, 1, 0);
    // The front tab itself goes. The front index stays 1 and now means "third", which moved down
    // from 2; it becomes -1 only when no tab is left.
    zebv_notebk_rem_tab(nb, 1);
    zebv_notebk_get_front_page(nb, &tab, nullptr);
    EXPECT_EQ(tab, 1);
    EXPECT_EQ(tab_title(nb, 1), "third");
    zebv_notebk_rem_tab(nb, 1);
    zebv_notebk_rem_tab(nb, 0);
    zebv_notebk_get_front_page(nb, &tab, nullptr);
    EXPECT_EQ(tab, -1);
}

TEST_F(NotebookModel, NextPreviousAndEnumerationSkipTabsWithoutPages)
{
    WINDOW nb = make_notebook(400, {"a", "b", "c"}, false);
    zebv_notebk_add_page(nb, 0, 1, nullptr, nullptr);
    zebv_notebk_add_page(nb, 0, 2, nullptr, nullptr);
    zebv_notebk_rem_page(nb, 1, 0);

    struct Step {
        bool next;
        short tab, page, want_tab, want_page;
    };
    // Tab 0 has pages 0 to 2, tab 1 none and tab 2 one. Single steps do stop at the empty tab:
    // back from (2, 0) gives page -1 of tab 1, and forward from (0, 2) gives its page 0. Beyond
    // either end both results are -1. Only the enumeration below passes over tab 1.
    const Step steps[] = {{false, 2, 0, 1, -1},
                          {false, 1, 0, 0, 2},
                          {true, 0, 2, 1, 0},
                          {false, 0, 0, -1, -1},
                          {true, 2, 0, -1, -1}};
    for (const Step& s : steps) {
        // No step expects 9, so an output that was not written fails the comparison.
        short t = 9;
        short p = 9;
        if (s.next)
            zebv_notebk_get_next_page(nb, s.tab, s.page, &t, &p);
        else
            zebv_notebk_get_prev_page(nb, s.tab, s.page, &t, &p);
        EXPECT_EQ(t, s.want_tab) << s.tab << "," << s.page;
        EXPECT_EQ(p, s.want_page) << s.tab << "," << s.page;
    }

    std::vector<std::pair<short, short>> seen;
    const auto visit = [](WINDOW, short tab, short page, void* data) -> BOOLEAN {
        static_cast<std::vector<std::pair<short, short>>*>(data)->emplace_back(tab, page);
        return TRUE;
    };
    EXPECT_EQ(zebv_notebk_enum_pages(nb, visit, &seen), TRUE);
    const std::vector<std::pair<short, short>> expected{{0, 0}, {0, 1}, {0, 2}, {2, 0}};
    EXPECT_EQ(seen, expected);
}

TEST_F(NotebookModel, TitlesTakeTheirOwnValueBackAndAlwaysEndWithinTheSize)
{
    WINDOW nb = make_notebook(400, {"a long tab title"});
    // The new title is the tab's own stored string, so the setter must copy it before it lets the
    // old one go.
    zebv_notebk_set_tab_title(nb, 0,
                              zeb::notebook::nth_tab(zebk_notebk_get_notebk_head(nb), 0)->title);
    EXPECT_EQ(tab_title(nb, 0), "a long tab title");

    char small[5];
    // Leaves no terminator in the buffer, so the one found must come from the call: five bytes
    // hold four characters and the null.
    std::memset(small, 'x', sizeof small);
    ASSERT_NE(zebv_notebk_get_tab_title(nb, 0, small, sizeof small), nullptr);
    EXPECT_STREQ(small, "a lo");

    // A null title is stored as an empty one, and reading it back must still overwrite the buffer.
    zebv_notebk_set_page_title(nb, 0, 0, nullptr);
    char page[8] = "junk";
    EXPECT_STREQ(zebv_notebk_get_page_title(nb, 0, 0, page, sizeof page), "");
    zebv_notebk_add_tab(nb, 1, nullptr, nullptr);
    EXPECT_EQ(tab_title(nb, 1), "");
}

TEST_F(NotebookModel, TheFirstImageFixesTheSizeAndTheStoredCopyCanBeGivenBack)
{
    WINDOW nb = make_notebook(400, {"a", "b"});
    IMAGE wide = zebv_image_create(IMAGE_FORMAT_DIRECT, 32, 16);
    IMAGE square = zebv_image_create(IMAGE_FORMAT_DIRECT, 64, 64);
    zebv_notebk_set_tab_image(nb, 0, wide);
    // The 32 by 16 image came first, so this 64 by 64 one is kept at 32 by 16. The next line hands
    // the stored image back to its own tab, which must neither lose it nor change its size.
    zebv_notebk_set_tab_image(nb, 1, square);
    zebv_notebk_set_tab_image(nb, 1, zebv_notebk_get_tab_image(nb, 1));
    short w = 0;
    short h = 0;
    zebv_image_get_dimensions(zebv_notebk_get_tab_image(nb, 1), &w, &h);
    EXPECT_EQ(w, 32);
    EXPECT_EQ(h, 16);
    // The notebook holds a copy, so the caller still owns both originals and destroys them itself.
    EXPECT_NE(zebv_notebk_get_tab_image(nb, 0), wide);
    zebv_image_destroy(wide);
    zebv_image_destroy(square);
}

TEST_F(NotebookModel, MisuseIsAnInternalErrorAndChangesNothing)
{
    WINDOW nb = make_notebook(400, {"a", "b"});
    zeb::test::ErrorCapture capture;
    // Tab 1 exists but has only page 0. The refused call must leave tab 0 in front.
    zebv_notebk_set_front_page(nb, 1, 1);
    EXPECT_TRUE(capture.saw(kInternalError));
    short tab = 9;
    zebv_notebk_get_front_page(nb, &tab, nullptr);
    EXPECT_EQ(tab, 0);
    // Drops the first error, so the list at the end shows exactly one for each of the three calls
    // that follow; the last of them passes a window that is not a notebook.
    capture.clear();
    EXPECT_EQ(zebv_notebk_get_num_pages(nb, 7), 0);
    EXPECT_EQ(zebv_notebk_tab_get_top_page(nb, 7), -1);
    EXPECT_EQ(zebv_notebk_get_num_tabs(parent), 0);
    EXPECT_EQ(capture.ids(), (std::vector<MSG_ID>{kInternalError, kInternalError, kInternalError}));
}

}  // namespace
