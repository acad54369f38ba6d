/*
 * Reads JSON commands line by line, passes each to the handler registered under its name and
 * writes one reply for it. Answer does the checking and turns errors into failed replies, while
 * Run owns the loop, the output and the decision to stop. Handlers report trouble by throwing a
 * CommandError, which the Require functions also do for bad fields.
 */
#include "app/driver/DriverProtocol.h"

#include <cmath>
#include <istream>
#include <limits>
#include <ostream>

namespace App {
namespace {

Engine::Json Failure(const std::string& message) {
    return Engine::Json{{"ok", false}, {"error", message}};
}

// A field that is present but null counts as missing. The reference points into the command, so it
// is valid only as long as the command is.
const Engine::Json& Field(const Engine::Json& command, const char* field) {
    auto it = command.find(field);
    if (it == command.end() || it->is_null())
        throw CommandError{std::string("missing field \"") + field + "\""};
    return *it;
}

}  // namespace

void DriverProtocol::On(const std::string& name, Handler handler) {
    // Registering a name again replaces its earlier handler.
    handlers_[name] = std::move(handler);
}

void DriverProtocol::AllowBeforeStart(const std::string& name) {
    beforeStart_[name] = true;
}

Engine::Json DriverProtocol::Answer(const std::string& line) {
    std::string parseError;
    const auto command = Engine::ParseJson(line, &parseError);
    if (!command)
        return Failure("malformed line: " + parseError);
    if (!command->is_object())
        return Failure("a command must be a JSON object");
    auto name = command->find("cmd");
    if (name == command->end() || !name->is_string())
        return Failure("missing field \"cmd\"");
    const std::string cmd = name->get<std::string>();
    auto handler = handlers_.find(cmd);
    if (handler == handlers_.end())
        return Failure("unknown command \"" + cmd + "\"");
    // Tested after the lookup, so a misspelt command is reported as unknown even before the start.
    if (!started_ && !beforeStart_.count(cmd))
        return Failure("the game is not started; send {\"cmd\":\"start\"} first");
    try {
        Engine::Json reply = Engine::Json::object();
        reply["ok"] = true;
        // The handler's fields are merged over "ok"; a result that is not an object adds nothing
        // and the reply is just the success. A handler must not return a field named "ok", since
        // it would replace the one set above.
        Engine::Json fields = handler->second(*command);
        if (fields.is_object()) {
            for (auto& [key, value] : fields.items())
                reply[key] = value;
        }
        return reply;
    } catch (const CommandError& error) {
        // CommandError does not derive from std::exception, so it needs its own handler; its text
        // goes out without the "internal error" prefix.
        return Failure(error.message);
    } catch (const std::exception& error) {
        return Failure(std::string("internal error: ") + error.what());
    }
}

void DriverProtocol::Run(std::istream& in, std::ostream& out) {
    std::string line;
    // The flag is tested before the read, so after a stop the loop does not wait for another line.
    while (!stopping_ && std::getline(in, line)) {
        // Blank lines, including a lone carriage return, get no reply, so a client must not count
        // them.
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        // Written and flushed before the stop condition is asked, so the command that ends the
        // session is still answered.
        out << Engine::ToJsonText(Answer(line)) << '\n' << std::flush;
        if (stopWhen_ && stopWhen_())
            stopping_ = true;
    }
}

std::string RequireString(const Engine::Json& command, const char* field) {
    const Engine::Json& value = Field(command, field);
    if (!value.is_string())
        throw CommandError{std::string("field \"") + field + "\" must be a string"};
    return value.get<std::string>();
}

int RequireInt(const Engine::Json& command, const char* field) {
    const Engine::Json& value = Field(command, field);
    // Checked as a double: 4294967297 or 1e300 must not wrap into some other int on the way.
    const double number = value.is_number() ? value.get<double>() : 0.5;
    // A value that is not a number arrives here as 0.5, whose floor is 0, and so fails like a
    // fraction. 7.0 passes as 7, and 2147483648 is refused for exceeding the largest 32-bit int.
    if (std::floor(number) != number || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max()) {
        throw CommandError{std::string("field \"") + field + "\" must be an integer from " +
                           std::to_string(std::numeric_limits<int>::min()) + " to " +
                           std::to_string(std::numeric_limits<int>::max())};
    }
    return static_cast<int>(number);
}

double RequireNumber(const Engine::Json& command, const char* field) {
    const Engine::Json& value = Field(command, field);
    if (!value.is_number())
        throw CommandError{std::string("field \"") + field + "\" must be a number"};
    return value.get<double>();
}

}  // namespace App
