/*
 * Checks that EnsureUtf8Characters switches the character locale to UTF-8 when it can, reports
 * what really holds, and keeps a locale that is already UTF-8. The locale belongs to the whole
 * process, so the fixture saves it and puts it back after each test.
 */
#include "app/terminal/utf8_locale.h"

#include <gtest/gtest.h>
#include <langinfo.h>

#include <clocale>
#include <string>

namespace vrpg {
namespace {

bool Utf8Now() { return std::string(nl_langinfo(CODESET)) == "UTF-8"; }

struct Utf8LocaleTest : ::testing::Test {
    // A null name only asks for the current locale. The answer is copied because later setlocale
    // calls may overwrite it.
    std::string saved = std::setlocale(LC_CTYPE, nullptr);
    ~Utf8LocaleTest() override { std::setlocale(LC_CTYPE, saved.c_str()); }
};

TEST_F(Utf8LocaleTest, ACLocaleSwitchesItsCharactersToUtf8WhenTheSystemHasOne) {
    // A successful probe also switches the locale, so "C" must be set again before the call under
    // test.
    bool systemHasOne = std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
    ASSERT_TRUE(std::setlocale(LC_CTYPE, "C"));
    ASSERT_FALSE(Utf8Now());
    bool ok = EnsureUtf8Characters();
    // It never claims UTF-8 that is not there.
    EXPECT_EQ(ok, Utf8Now());
    if (systemHasOne) {
        EXPECT_TRUE(ok);
    }
    if (!ok) {
        EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");  // left as it was
    }
}

TEST_F(Utf8LocaleTest, AUtf8LocaleIsKept) {
    if (!std::setlocale(LC_CTYPE, "C.UTF-8")) GTEST_SKIP() << "no C.UTF-8 locale on this system";
    EXPECT_TRUE(EnsureUtf8Characters());
    EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C.UTF-8");
}

}  // namespace
}  // namespace vrpg
