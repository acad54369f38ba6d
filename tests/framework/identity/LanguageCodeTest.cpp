/*
 * Checks how a locale name is split into language and country, and which environment variable
 * supplies that name. The first part is a table of names passed straight to the constructor. The
 * second changes the real process environment, so it saves three variables first and puts them
 * back at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/identity/LanguageCode.h"

namespace {

using Quillo::Language::DefaultLanguageCode;

// One row: the locale name and the three expected answers. The last joins language and country
// with a hyphen, or is the language alone when the country is empty.
struct LocaleCase {
    const char* locale;
    const char* language;
    const char* country;
    const char* both;
};

class DefaultLanguageCodeTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(DefaultLanguageCodeTest, ReadsLanguageAndCountryFromTheLocaleName) {
    DefaultLanguageCode code(GetParam().locale);
    EXPECT_EQ(code.GetLanguageCode(), GetParam().language);
    EXPECT_EQ(code.GetCountryCode(), GetParam().country);
    EXPECT_EQ(code.GetLanguageAndCountryCode(), GetParam().both);
}

// Encoding and modifier suffixes are cut, either separator is accepted, and "kr" becomes "KR". A
// country may be two letters or three digits, so "419" stays while "JPN" is dropped. The names C
// and POSIX and an empty name fall back to en-US.
INSTANTIATE_TEST_SUITE_P(Locales, DefaultLanguageCodeTest,
                         ::testing::Values(LocaleCase{"en_US.UTF-8", "en", "US", "en-US"},
                                           LocaleCase{"de_AT", "de", "AT", "de-AT"},
                                           LocaleCase{"sr_RS@latin", "sr", "RS", "sr-RS"},
                                           LocaleCase{"ko-kr", "ko", "KR", "ko-KR"},
                                           LocaleCase{"es_419.UTF-8", "es", "419", "es-419"},
                                           LocaleCase{"fil_PH", "fil", "PH", "fil-PH"},
                                           LocaleCase{"fr", "fr", "", "fr"},
                                           LocaleCase{"ja_JPN", "ja", "", "ja"},
                                           LocaleCase{"C", "en", "US", "en-US"},
                                           LocaleCase{"C.UTF-8", "en", "US", "en-US"},
                                           LocaleCase{"POSIX", "en", "US", "en-US"},
                                           LocaleCase{"", "en", "US", "en-US"}));

TEST(ProcessLocaleTest, FollowsThePosixPrecedence) {
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // An empty optional means the variable was not set, which differs from set to an empty string.
    // The value is copied, as later changes to the environment may invalidate the pointer from
    // getenv.
    std::optional<std::string> saved[3];
    for (int i = 0; i < 3; ++i) {
        if (const char* value = std::getenv(names[i]))
            saved[i] = value;
    }
    // The columns follow the order of names. The third row shows that an empty value counts as
    // unset: both empty variables are passed over for LANG.
    const struct {
        const char* all;
        const char* messages;
        const char* lang;
        const char* expected;
    } cases[] = {{"pt_BR.UTF-8", "de_DE", "fr_FR", "pt_BR.UTF-8"},
                 {nullptr, "de_DE", "fr_FR", "de_DE"},
                 {"", "", "fr_FR", "fr_FR"},
                 {nullptr, nullptr, nullptr, ""}};
    for (const auto& test : cases) {
        const char* values[] = {test.all, test.messages, test.lang};
        for (int i = 0; i < 3; ++i) {
            // Null has to remove the variable, or a value from the machine running the test would
            // decide the result.
            if (values[i]) {
                ::setenv(names[i], values[i], 1);
            } else {
                ::unsetenv(names[i]);
            }
        }
        EXPECT_EQ(DefaultLanguageCode::ProcessLocaleName(), test.expected);
    }
    ::setenv("LC_ALL", "it_IT.UTF-8", 1);
    // Without an argument the constructor reads the environment, where LC_ALL outranks the
    // variables left by the last row.
    EXPECT_EQ(DefaultLanguageCode().GetLanguageAndCountryCode(), "it-IT");
    // Variables that were unset before are removed again, not left empty.
    for (int i = 0; i < 3; ++i) {
        if (saved[i]) {
            ::setenv(names[i], saved[i]->c_str(), 1);
        } else {
            ::unsetenv(names[i]);
        }
    }
}

}  // namespace
