// The document's structure, its pages and trailer, and how it reaches the print command.
#include "print/document.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <sys/stat.h>

#include "print/driver.h"
#include "print/fonts.h"
#include "print/spool.h"
#include "tests/print/document_fixture.h"
#include "zeb/font.h"

namespace {

using zeb::test::Document;

// One identifier serves several failures here: an output path too long, a print command too long,
// and a document whose bytes could not be written.
constexpr MSG_ID kCannotWriteFile = 0x00560000;

bool exists(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

// The line feed and the control byte in the title each become one blank. A line feed kept as it is
// would end the %%Title comment and leave "showpage" on a line of its own, where PostScript would
// run it.
TEST(Document, HeaderPrologueAndATitleWhoseLineEndsAreBlanks)
{
    Document d;
    ASSERT_TRUE(d.open("Report\nshowpage\x01"));
    const std::string text = d.close();
    EXPECT_EQ(text.rfind("%!PS-Adobe-2.0\n%%Title: Report showpage \n", 0), 0U) << text;
    // The definition of portrait has no line end of its own, so the first line of the prolog file
    // follows it directly.
    EXPECT_NE(text.find("/portrait true def% ZEB PostScript Driver Prolog\n"), std::string::npos);
    EXPECT_NE(text.find("end %PROLOGUE\n%%EndProlog\nPROLOGUE begin\n"), std::string::npos);
    EXPECT_NE(text.find("%%Pages: 0\n"), std::string::npos);
}

// A refused document must leave three things behind: exactly one box with the reason, no output
// file, and a record that points at no window.
TEST(Document, APrologThatIsMissingOrNotOursLeavesNoDocument)
{
    struct Case {
        const char* contents;
        const char* box;
    };
    const Case cases[] = {
        {"", "Prolog file is empty or contains bad data"},
        {"%!PS\n% some other prolog\n", "Prolog file is empty or contains bad data"},
        {nullptr, "Can't open prolog file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        Document d;
        if (c.contents != nullptr)
            d.dir().file("zebprolg.ps", c.contents);
        // This has to come after the Document is made, because its constructor points ZEBPATH at
        // the test support folder. With null contents no prolog was put in the folder, which gives
        // the "Can't open" case.
        setenv("ZEBPATH", d.dir().path().c_str(), 1);
        zeb::test::posted_boxes().clear();
        ASSERT_FALSE(d.open());
        ASSERT_EQ(zeb::test::posted_boxes().size(), 1U);
        EXPECT_EQ(zeb::test::posted_boxes().back(), c.box);
        EXPECT_FALSE(exists(d.path()));
        EXPECT_EQ(d.record()->print_window, nullptr);
    }
}

TEST(Document, PagesSetTheirSizeScaleAndBand)
{
    struct Case {
        long scale;
        short sideways;
        const char* size;
        const char* place;
    };
    // The middle row shows the shift for a reduced page: 792 points times the 50 percent left over
    // is 39600, which the PostScript divides by 100 to give 396 points. At full scale the same
    // product is 0. Sideways pages turn by 270 degrees and need other offsets, though PageSize
    // stays upright.
    const Case cases[] = {
        {100, 0, "[612 792]", "pmargin dup 0 100 div exch sub translate\n"},
        {50, 0, "[612 792]", "pmargin dup 39600 100 div exch sub translate\n"},
        {100, 1, "[612 792]", "270 rotate\npmargin 792 sub 0 100 div pmargin sub translate\n"},
    };
    for (const Case& c : cases) {
        Document d;
        d.record()->scale = c.scale;
        zebk_print_set_page_orient(d.record(), c.sideways);
        ASSERT_TRUE(d.open());
        ASSERT_TRUE(zebk_print_open_page(d.record()));
        // The page comes as a single band: the first call gives the whole printable area and the
        // second gives null, which is how a caller's drawing loop ends.
        const RECT* band = zebk_print_get_next_band();
        ASSERT_NE(band, nullptr);
        EXPECT_EQ(band->right, d.record()->printable_width);
        EXPECT_EQ(band->bottom, d.record()->printable_height);
        EXPECT_EQ(zebk_print_get_next_band(), nullptr);
        ASSERT_TRUE(zebk_print_close_page(d.record()));
        const std::string text = d.close();
        EXPECT_NE(text.find(std::string("/PageSize ") + c.size + " def"), std::string::npos);
        EXPECT_NE(text.find(c.place), std::string::npos) << text;
        EXPECT_NE(text.find("%%Page: 1 1\n"), std::string::npos);
        EXPECT_NE(text.find("grestore\nshowpage\n%%PageTrailer\n% End of page 1\n"),
                  std::string::npos);
    }
}

TEST(Document, EachPageStartSetsTheCurrentFontAgainAfterTheTools)
{
    Document d;
    ASSERT_TRUE(d.open());
    FONT font = zebv_font_create();
    zebv_font_set_family(font, "times");
    zebv_font_set_style(font, FONT_STYLE_BOLD);
    // The font is chosen before a page is open, so what is checked on page 2 can come only from
    // the page start itself and not from a call made on that page.
    zebvi_pr_set_font(d.window(), font);
    for (int page = 0; page < 2; ++page) {
        zebk_print_open_page(d.record());
        zebk_print_close_page(d.record());
    }
    zebv_font_destroy(font);
    const std::string text = d.close();
    // Searching from the second page's mark keeps page 1 from satisfying the test. The order
    // matters: the tools, then the font, then the grestore that ends the page.
    const std::size_t second = text.find("%%Page: 2 2");
    ASSERT_NE(second, std::string::npos);
    const std::size_t tools = text.find("/back_rgb", second);
    const std::size_t f = text.find("12 /Times-Bold f\n", second);
    ASSERT_NE(f, std::string::npos);
    EXPECT_LT(tools, f);
    EXPECT_LT(f, text.find("grestore\nshowpage", second));
    // The fonts in the order of first use.
    EXPECT_NE(text.find("%%DocumentFonts:\n%%+ Times-Roman\n%%+ Times-Bold\n"), std::string::npos);
}

// The fixture's own document is not opened here; its scratch folder holds the script and the file
// of arguments, while the tests print other documents.
class Spooling : public ::testing::Test {
protected:
    // A print command that writes its arguments, one a line, after a count.
    std::string script()
    {
        std::string path = d.dir().at("print.sh");
        // The count comes first so that a name split at its blank is noticed: "a b" as one
        // argument gives "1" and one line, as two it gives "2" and two lines. Quoting "$@" keeps
        // the script from splitting the arguments itself.
        d.dir().file("print.sh",
                     "#!/bin/sh\n{ echo $#; for a in \"$@\"; do echo \"$a\"; done; } > " +
                         d.dir().at("args") + "\n");
        chmod(path.c_str(), 0755);
        return path;
    }
    // The tests point the global at the buffer of a local string, which is gone once the test body
    // ends, so the pointer must not outlive it.
    void TearDown() override { wox_print_command = nullptr; }
    Document d;
};

TEST_F(Spooling, TheFileNameReachesTheCommandAsOneUnchangedArgument)
{
    const std::string print = script();
    struct Case {
        std::string command;
        const char* name;
        const char* argument;
    };
    // The template may leave %s bare or put it in single or double quotes, and the name must
    // arrive the same each time, with nothing expanded or run by the shell. Only "-n" is changed,
    // to "./-n", as a command would take a leading dash for an option.
    const Case cases[] = {
        {print + " %s", "a b;touch x", "a b;touch x"},
        {print + " '%s'", "a b;touch x", "a b;touch x"},
        {print + " \"%s\"", "it's $HOME `touch x` \\\"", "it's $HOME `touch x` \\\""},
        {print + " %s", "-n", "./-n"},
        {print + " %s", "it's", "it's"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Document doc;
        // The names are relative, so the output file lands in the scratch folder. A "touch x" that
        // the shell did run would also leave its x there, where the check below looks for it.
        ASSERT_TRUE(chdir(d.dir().path().c_str()) == 0);
        std::string command = c.command;
        wox_print_command = command.data();
        ASSERT_TRUE(doc.open(nullptr, c.name));
        doc.close();
        EXPECT_EQ(zeb::test::read_file(d.dir().at("args")), std::string("1\n") + c.argument + "\n");
        EXPECT_FALSE(exists(d.dir().at("x")));
        std::remove(d.dir().at(c.name).c_str());
    }
}

TEST_F(Spooling, TheTemplateIsTextAndACommandTooLongIsNotRun)
{
    const std::string print = script();
    // Only %s is replaced. "%d" and "%n" have to arrive as plain text, which would fail if the
    // template were handed to printf as a format.
    std::string command = print + " %d %n %s";
    wox_print_command = command.data();
    {
        Document doc;
        ASSERT_TRUE(doc.open());
        doc.close();
        EXPECT_EQ(zeb::test::read_file(d.dir().at("args")), "3\n%d\n%n\n" + doc.path() + "\n");
    }
    // The earlier run left this file; it is removed so that its absence at the end proves that the
    // long command was not run.
    std::remove(d.dir().at("args").c_str());
    // The padding makes up for the length of the script's path: path, blank, padding and " %s"
    // come to 516 characters wherever the scratch folder lies, even before the name is put in.
    std::string long_command = print + " " + std::string(512 - print.size(), 'x') + " %s";
    wox_print_command = long_command.data();
    zeb::test::ErrorCapture errors;
    Document doc;
    ASSERT_TRUE(doc.open());
    doc.close();
    EXPECT_TRUE(errors.saw(kCannotWriteFile));
    EXPECT_FALSE(exists(d.dir().at("args")));
}

TEST_F(Spooling, ADocumentThatCouldNotBeWrittenIsReportedAndNotSpooled)
{
    std::string command = script() + " %s";
    wox_print_command = command.data();
    zeb::test::ErrorCapture errors;
    Document doc;
    // On Linux /dev/full opens like a file but fails each write for lack of space. Opening
    // therefore succeeds, and the trouble shows only when buffered output is flushed.
    ASSERT_TRUE(doc.open("Full", "/dev/full"));
    ASSERT_TRUE(zebk_print_open_page(doc.record()));
    zebk_print_close_page(doc.record());
    zebvi_pr_close_print_window(doc.window());
    // The record is freed: the print record no longer points at it.
    EXPECT_EQ(doc.record()->print_window, nullptr);
    ASSERT_FALSE(errors.seen().empty());
    EXPECT_EQ(errors.seen().back().id, kCannotWriteFile);
    EXPECT_EQ(errors.seen().back().severity, SEV_ERROR);
    EXPECT_FALSE(exists(d.dir().at("args")));
}

TEST(Document, AnOutputPathTooLongFailsLikeAFileThatCannotBeOpened)
{
    zeb::test::ErrorCapture errors;
    Document d;
    // The driver refuses the name with the same message as for a file it cannot write, and the
    // record is left without a window.
    EXPECT_FALSE(d.open(nullptr, d.dir().dir_of_length(300) + "/out.ps"));
    EXPECT_TRUE(errors.saw(kCannotWriteFile));
    EXPECT_EQ(d.record()->print_window, nullptr);
}

TEST(Document, Ps2pdfTakesTheDocument)
{
    Document d;
    // The driver puts its own file in place of %s; the name of the PDF is fixed in the template.
    // Closing the document runs the command, and the PDF is read straight afterwards, so the test
    // counts on close waiting for it to finish.
    std::string command = "ps2pdf %s " + d.dir().at("out.pdf");
    wox_print_command = command.data();
    ASSERT_TRUE(d.open("Report"));
    zebk_print_open_page(d.record());
    zebk_print_close_page(d.record());
    d.close();
    // There is no fixture here to reset the global, and the string it points into ends with this
    // test.
    wox_print_command = nullptr;
    EXPECT_EQ(zeb::test::read_file(d.dir().at("out.pdf")).rfind("%PDF", 0), 0U);
}

}  // namespace
