/*
 * Tests the C library's current codeset and, if it isn't UTF-8, tries fallback locales for
 * LC_CTYPE until one passes the same test.
 */
#include "app/terminal/utf8_locale.h"

#include <langinfo.h>

#include <clocale>
#include <cstring>
#include <initializer_list>
#include <string>

namespace vrpg {

namespace {
bool CharactersAreUtf8() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}
}  // namespace

bool EnsureUtf8Characters() {
    if (CharactersAreUtf8()) return true;
    const char* current = std::setlocale(LC_CTYPE, nullptr);
    // Copied because later setlocale calls may overwrite the returned string, which the restore
    // below still needs.
    std::string before = current ? current : "C";
    for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"})
        if (std::setlocale(LC_CTYPE, name) && CharactersAreUtf8()) return true;
    std::setlocale(LC_CTYPE, before.c_str());
    return false;
}

}  // namespace vrpg
