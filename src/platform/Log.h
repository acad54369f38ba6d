#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

// The engine's debug log. Lines go to stderr (unless muted) and to every attached capture, so
// tests and the automation driver can read what the game wrote.
class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Silences stderr output (captures still receive lines); returns the previous setting.
    static bool SetEchoToStderr(bool echo);
};

struct LogLine {
    LogLevel level;
    std::string text;
};

// Collects every log line written while it lives. Safe to write from worker threads.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    std::vector<std::string> Texts() const;
    bool Contains(std::string_view fragment) const;
    void Clear();

private:
    friend class Debug;
    void Add(LogLevel level, std::string_view message);
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
};

const char* ToString(LogLevel level);

}  // namespace Engine
