/*
 * Picks a secret from the command line, else a file, else an environment variable. Giving both of
 * the first two is an error, and a file that fails does not fall through to the environment.
 */
#include "platform/SecretSource.h"

#include <cstdlib>

#include "platform/Paths.h"

namespace Engine {

std::optional<std::string> ResolveSecret(const SecretSource& source, std::string* error) {
    auto fail = [error](std::string why) {
        if (error)
            *error = std::move(why);
        return std::nullopt;
    };
    if (!source.commandLine.empty() && !source.file.empty())
        return fail("give the key on the command line or in a file, not both");
    if (!source.commandLine.empty())
        return source.commandLine;
    if (!source.file.empty()) {
        std::string why;
        const std::optional<std::string> text = ReadFileText(source.file, &why);
        if (!text)
            return fail("cannot read the key file: " + why);
        // Without a newline, find gives npos and the whole text is taken; "abc\r\n" ends up as
        // "abc".
        std::string line = text->substr(0, text->find('\n'));
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            return fail("the key file " + source.file.string() + " holds no key on its first line");
        return line;
    }
    const char* fromEnvironment = std::getenv(source.environmentVariable);
    if (fromEnvironment && *fromEnvironment)
        return std::string(fromEnvironment);
    // No source gave a key: `error` stays untouched, which tells this apart from a failure.
    return std::nullopt;
}

}  // namespace Engine
