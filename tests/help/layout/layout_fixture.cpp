#include "tests/help/layout/layout_fixture.h"

#include <cstring>

namespace zeb::test {
namespace {

int fixed_width(const help::LayoutEnv&, const help::Tangle& element)
{
    return element.length * kByteWidth;
}

}  // namespace

LayoutFixture::LayoutFixture(int kind)
{
    fonts[0] = help::FontEntry{'A', 8, 2, 2, 12, nullptr, nullptr, 0};
    fonts[1] = help::FontEntry{'B', 12, 3, 1, 16, nullptr, nullptr, 0};
    fonts[2] = help::FontEntry{'0', 8, 2, 2, 12, nullptr, nullptr, 0};
    info.fonts = fonts;
    info.font_count = 3;
    info.tab_width = 48;
    pw.kind = kind;
    first.font = last.font = &fonts[0];
    first.next = &last;
    last.prev = &first;
    pw.tangle_first = &first;
    pw.tangle_last = &last;
    pw.first_visible = pw.last_visible = &last;
}

LayoutFixture::~LayoutFixture()
{
    reset();
}

void LayoutFixture::reset()
{
    help::free_tangles_between(&first, &last);
}

help::LayoutResult LayoutFixture::lay_out(const std::string& markup, help::Box box)
{
    reset();
    body.assign(markup.begin(), markup.end());
    pw.body = body.data();
    pw.body_length = static_cast<long>(body.size());
    const help::LayoutEnv env{&info, &pw, fixed_width};
    return help::do_parse(env, &last, body.data(), pw.body_length, box);
}

int LayoutFixture::size_popup(const std::string& markup, help::Box screen)
{
    reset();
    body.assign(markup.begin(), markup.end());
    pw.body = body.data();
    pw.body_length = static_cast<long>(body.size());
    const help::LayoutEnv env{&info, &pw, fixed_width};
    return help::size_popup(env, &last, body.data(), pw.body_length, screen);
}

std::vector<help::Tangle*> LayoutFixture::elements()
{
    std::vector<help::Tangle*> found;
    for (help::Tangle* element = first.next; element != &last; element = element->next)
        found.push_back(element);
    return found;
}

std::string LayoutFixture::text_of(const help::Tangle* element)
{
    return std::string(element->text, static_cast<std::size_t>(element->length));
}

std::string picture_markup(short width, short height)
{
    help::PictureRecord record{};
    record.type = help::kPictureConverted;
    record.width = width;
    record.height = height;
    std::string markup(1, '\x05');
    markup.append(reinterpret_cast<const char*>(&record), sizeof(record));
    return markup;
}

}  // namespace zeb::test
