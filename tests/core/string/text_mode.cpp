/*
 * Puts the build's locale directory ahead of the system's in LOCPATH, sets the text mode, and only
 * then has setlocale look the locale up.
 */
#include "tests/core/string/text_mode.h"

#include <clocale>
#include <cstdlib>
#include <string>

#include "zeb/attr.h"

namespace zeb::test {

bool use_text_mode(const char* locale, bool multibyte)
{
    const std::string path = std::string(ZEB_TEST_LOCALE_DIR) + ":/usr/lib/locale";
    setenv("LOCPATH", path.c_str(), 1);
    zebk_vobj_set_attr(nullptr, ATTR_MULTIBYTE, multibyte ? 1 : 0);
    return std::setlocale(LC_ALL, locale) != nullptr;
}

}  // namespace zeb::test
