#pragma once
#include <string>

namespace Quillo::Language {

// The device's language and country.
class ILanguageCode {
public:
    virtual ~ILanguageCode() = default;
    // ISO 639 language code, "en".
    virtual std::string GetLanguageCode() = 0;
    // ISO 3166 country code, "US"; empty when the locale names no country.
    virtual std::string GetCountryCode() = 0;
    // Language and country joined by a hyphen, "en-US" (the language alone without a country).
    virtual std::string GetLanguageAndCountryCode() = 0;
};

// From the process locale: LC_ALL, else LC_MESSAGES, else LANG, in the POSIX form
// language[_COUNTRY][.codeset][@modifier]. No locale, "C" or "POSIX" reads as en-US.
class DefaultLanguageCode : public ILanguageCode {
public:
    DefaultLanguageCode();
    explicit DefaultLanguageCode(const std::string& localeName);

    std::string GetLanguageCode() override { return language_; }
    std::string GetCountryCode() override { return country_; }
    std::string GetLanguageAndCountryCode() override;

    // The locale the environment names, by the POSIX precedence; empty when none.
    static std::string ProcessLocaleName();

private:
    std::string language_;
    std::string country_;
};

}  // namespace Quillo::Language
