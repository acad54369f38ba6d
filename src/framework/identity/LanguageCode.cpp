/*
 * Splits a locale name into a lower-case language and an upper-case country. The default
 * constructor feeds ProcessLocaleName to the parsing one, which starts from en-US and gives that
 * up only once the language part has passed its check.
 */
#include "framework/identity/LanguageCode.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace Quillo::Language {
namespace {

// An empty text fails here, though std::all_of alone would accept it; unsigned char keeps negative
// values away from the cctype functions.
bool AllOf(const std::string& text, int (*test)(int)) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [test](unsigned char c) { return test(c) != 0; });
}

std::string Mapped(std::string text, int (*map)(int)) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [map](unsigned char c) { return static_cast<char>(map(c)); });
    return text;
}

}  // namespace

DefaultLanguageCode::DefaultLanguageCode() : DefaultLanguageCode(ProcessLocaleName()) {}

DefaultLanguageCode::DefaultLanguageCode(const std::string& localeName)
    : language_("en"), country_("US") {
    // "pt_BR.UTF-8" becomes "pt_BR"; without either mark the whole name is kept.
    const std::string name = localeName.substr(0, localeName.find_first_of(".@"));
    const std::size_t separator = name.find_first_of("_-");
    const std::string language = name.substr(0, separator);
    // "C" is too short and "POSIX" too long, so both keep en-US.
    if (language.size() < 2 || language.size() > 3 || !AllOf(language, std::isalpha))
        return;
    language_ = Mapped(language, std::tolower);
    // The US default belongs to "en" alone: "fr" must not become "fr-US".
    country_.clear();
    if (separator == std::string::npos)
        return;
    const std::string country = name.substr(separator + 1);
    const bool letters = country.size() == 2 && AllOf(country, std::isalpha);
    const bool digits =
        country.size() == 3 && AllOf(country, std::isdigit);  // UN M.49 regions, "419"
    if (letters || digits)
        country_ = Mapped(country, std::toupper);
}

std::string DefaultLanguageCode::GetLanguageAndCountryCode() {
    return country_.empty() ? language_ : language_ + "-" + country_;
}

std::string DefaultLanguageCode::ProcessLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable that is set but empty counts as unset.
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    }
    return {};
}

}  // namespace Quillo::Language
