// Local documents read and classified for the HTML widget.
#include "native/html/local_file.h"

#include <gtest/gtest.h>

#include <string>

#include <XmHTML/XmHTML.h>
#include <sys/stat.h>

#include "tests/native/html/image_files.h"
#include "tests/support/scratch_dir.h"

namespace {

using zeb::MimeClass;

TEST(HtmlAddress, SplitsPathAndAnchor)
{
    struct Case {
        const char* address;
        const char* path;
        const char* anchor;
    };
    // The path starts after the first "//" and the anchor at the first '#', which it keeps. The
    // two are looked for independently: in "x#y//z" the slashes lie within the anchor, so the path
    // is "z" while the anchor is still "#y//z". A host is not removed but stays at the front of
    // the path.
    const Case cases[] = {
        {"file:///a/b.html#part#two", "/a/b.html", "#part#two"},
        {"file://host/a", "host/a", ""},
        {"b.html", "b.html", ""},
        {"#top", "", "#top"},
        {"x#y//z", "z", "#y//z"},
    };
    for (const Case& c : cases) {
        zeb::UrlParts parts;
        ASSERT_TRUE(zeb::split_url(c.address, parts)) << c.address;
        EXPECT_EQ(parts.path, c.path) << c.address;
        EXPECT_EQ(parts.anchor, c.anchor) << c.address;
    }
    zeb::UrlParts parts;
    // Each part may have up to 1023 characters, and the anchor's count includes its '#': "#" and
    // 1023 letters make 1024 and are refused.
    EXPECT_TRUE(zeb::split_url("file://" + std::string(1023, 'a'), parts));
    EXPECT_FALSE(zeb::split_url("file://" + std::string(1024, 'a'), parts));
    EXPECT_FALSE(zeb::split_url("file://a#" + std::string(1023, 'a'), parts));
}

TEST(HtmlFile, ClassifiesByNameThenByContent)
{
    const zeb::test::ScratchDir scratch;
    // The name decides first and its case does not matter, so this is HTML in spite of its words.
    scratch.file("page.HTM", "plain words");
    scratch.file("perfect.htmlp", "");
    scratch.file("comment", "<!-- made by hand -->\n<p>x</p>");
    // Markup that begins only on the second line does not count, so this file stays plain text.
    scratch.file("late", "first line\n<html>");
    // A .txt name does not settle the matter: the content is still looked at, past its leading
    // blanks.
    scratch.file("doctype.txt", "  <!DOCTYPE html>");
    // The dot in the directory's name must not be taken for the start of an extension when the
    // file itself has none.
    scratch.dir("dir.d");
    struct Case {
        const char* name;
        MimeClass mime;
    };
    const Case cases[] = {
        {"page.HTM", MimeClass::html},      {"perfect.htmlp", MimeClass::html_perfect},
        {"comment", MimeClass::html},       {"late", MimeClass::plain_text},
        {"doctype.txt", MimeClass::html},   {"dir.d/missing", MimeClass::unreadable},
        {"missing", MimeClass::unreadable},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zeb::classify_file(scratch.at(c.name).c_str()), c.mime) << c.name;

    // A condition and not a skip, because the checks above hold without netpbm and should still be
    // reported.
    if (zeb::test::netpbm_present()) {
        const zeb::test::Picture dot{1, 1, {{1, 2, 3}}};
        ASSERT_TRUE(zeb::test::write_image(dot, scratch.at("dot.gif")));
        ASSERT_TRUE(zeb::test::write_image(dot, scratch.at("dot.png")));
        EXPECT_EQ(zeb::classify_file(scratch.at("dot.gif").c_str()), MimeClass::image);
        // Whether PNG can be shown depends on how the XmHTML library was built, so the expected
        // class is asked of it at run time.
        EXPECT_EQ(zeb::classify_file(scratch.at("dot.png").c_str()),
                  XmHTMLImagePNGSupported() ? MimeClass::image : MimeClass::unsupported_image);
    }
}

TEST(HtmlFile, LoadsTextAndNamesImages)
{
    const zeb::test::ScratchDir scratch;
    scratch.file("page.html", "<p>hello</p>");
    zeb::LoadedFile page;
    ASSERT_TRUE(zeb::load_file(scratch.at("page.html").c_str(), page));
    EXPECT_EQ(page.mime, MimeClass::html);
    EXPECT_STREQ(zeb::mime_type_of(page.mime), "text/html");
    EXPECT_EQ(std::string_view(page.content), "<p>hello</p>");

    if (zeb::test::netpbm_present()) {
        ASSERT_TRUE(zeb::test::write_image({1, 1, {{1, 2, 3}}}, scratch.at("dot.gif")));
        zeb::LoadedFile image;
        ASSERT_TRUE(zeb::load_file(scratch.at("dot.gif").c_str(), image));
        EXPECT_STREQ(zeb::mime_type_of(image.mime), "image/");
        // For an image the content is the path of the file and not its bytes, and the type
        // "image/" names no particular format.
        EXPECT_EQ(std::string_view(image.content), scratch.at("dot.gif"));
    }
}

// Reading any of these would block, never end, or fail in the middle.
TEST(HtmlFile, LoadsRegularFilesOnly)
{
    const zeb::test::ScratchDir scratch;
    // The names end in .html so that nothing in them speaks against loading: only the kind of file
    // can be the reason for the refusal.
    scratch.dir("folder.html");
    ASSERT_EQ(::mkfifo(scratch.at("pipe.html").c_str(), 0600), 0);
    // A link is judged by what it leads to, so this one must be refused just like the device
    // itself.
    scratch.link("/dev/zero", "zero.html");
    for (const std::string& path :
         {scratch.at("folder.html"), scratch.at("pipe.html"), scratch.at("zero.html"),
          std::string("/dev/zero"), std::string("/dev/null"), scratch.at("missing.html")}) {
        zeb::LoadedFile file;
        EXPECT_FALSE(zeb::load_file(path.c_str(), file)) << path;
    }
}

}  // namespace
