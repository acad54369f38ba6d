#pragma once
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <utility>

#include "platform/Json.h"

namespace App {

// The automation driver's wire protocol: one JSON object per input line, one JSON reply per
// line, flushed, in order. Every reply carries "ok"; a failed one carries "error" too. Commands
// are looked up by their "cmd" field; a malformed line or an unknown command is answered with
// an error and the session goes on.
class DriverProtocol {
public:
    using Handler = std::function<Engine::Json(const Engine::Json& command)>;

    // A handler replies with the fields of a successful reply, or throws CommandError.
    void On(const std::string& name, Handler handler);
    // Commands accepted before the game is started; the rest are refused until then.
    void AllowBeforeStart(const std::string& name);
    void SetStarted(bool started) { started_ = started; }
    void StopAfterThisCommand() { stopping_ = true; }
    // Asked after every command: true ends the session after its reply, as "quit" does.
    void StopWhen(std::function<bool()> condition) { stopWhen_ = std::move(condition); }

    // Reads commands until the end of input or a handler asks to stop.
    void Run(std::istream& in, std::ostream& out);
    // One line in, one reply out (exposed for tests).
    Engine::Json Answer(const std::string& line);

private:
    std::map<std::string, Handler> handlers_;
    std::map<std::string, bool> beforeStart_;
    bool started_ = false;
    bool stopping_ = false;
    std::function<bool()> stopWhen_;
};

// A command that cannot be carried out; its text becomes the reply's "error".
struct CommandError {
    std::string message;
};

// Typed access to a command's fields, with clear errors for missing or mistyped ones.
std::string RequireString(const Engine::Json& command, const char* field);
int RequireInt(const Engine::Json& command, const char* field);
double RequireNumber(const Engine::Json& command, const char* field);

}  // namespace App
