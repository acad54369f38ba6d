/*
 * Reads an install's id from a file or makes a new one. The stored text is trimmed and must then
 * be exactly 32 lowercase hex digits; other content, or a file that cannot be read, leads to a
 * warning and a fresh id written in its place. A failed write is not fatal: the caller still gets
 * a usable id, just not a lasting one.
 */
#include "platform/services/InstallId.h"

#include <algorithm>
#include <cctype>
#include <random>

#include "platform/Log.h"
#include "platform/Paths.h"

namespace Engine {
namespace {

constexpr std::size_t kIdLength = 32;

bool IsInstallId(const std::string& text) {
    return text.size() == kIdLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string Trimmed(std::string text) {
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}

std::string NewInstallId() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device entropy;
    std::string id;
    while (id.size() < kIdLength) {
        const unsigned int bits = entropy();
        // Each draw gives eight digits, lowest four bits first, so four draws fill the id: 0x1f
        // adds "f1000000".
        for (int shift = 0; shift < 32 && id.size() < kIdLength; shift += 4)
            id += kHex[(bits >> shift) & 15];
    }
    return id;
}

}  // namespace

std::string ReadOrMakeInstallId(const std::filesystem::path& file, const std::string& what,
                                bool* stored) {
    if (stored)
        *stored = true;
    // With an error code, exists does not throw: a failed check counts as a missing file, and a
    // new id is made without a warning.
    std::error_code missing;
    if (std::filesystem::exists(file, missing)) {
        std::string error;
        const auto text = ReadFileText(file, &error);
        if (text && IsInstallId(Trimmed(*text)))
            return Trimmed(*text);
        Debug::LogWarning("System: " + (text ? file.string() + " does not hold a " + what : error) +
                          "; a new id is made");
    }
    const std::string id = NewInstallId();
    if (std::string error; !WriteFileAtomic(file, id + "\n", &error)) {
        if (stored)
            *stored = false;
        Debug::LogError("System: the " + what + " could not be stored (" + error +
                        "); it lasts for this run only");
    }
    return id;
}

}  // namespace Engine
