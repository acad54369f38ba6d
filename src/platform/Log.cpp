/*
 * Sends each log line to stderr and to the captures registered at that moment. Debug::Write walks
 * the registry that LogCapture objects join on construction and leave on destruction. One mutex
 * guards the registry, and each capture has another for its own lines. Write takes the registry
 * mutex first and a capture's second, and the order must stay that way to avoid deadlock.
 */
#include "platform/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace Engine {
namespace {

std::mutex& RegistryMutex() {
    static std::mutex mutex;
    return mutex;
}

// Holds plain pointers that own nothing; access it only with RegistryMutex held.
std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}

std::atomic<bool> echoToStderr{true};

}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Debug::Log(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogLevel::Error, message);
}

bool Debug::SetEchoToStderr(bool echo) {
    return echoToStderr.exchange(echo);
}

void Debug::Write(LogLevel level, std::string_view message) {
    // Held for the whole call, so lines from different threads do not interleave and no capture
    // can finish its destructor while it is being written to.
    std::lock_guard lock(RegistryMutex());
    if (echoToStderr) {
        const char* prefix = level == LogLevel::Info      ? ""
                             : level == LogLevel::Warning ? "warning: "
                                                          : "error: ";
        // The explicit length is needed because a string_view need not end in a null character.
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
    }
    for (LogCapture* capture : Captures())
        capture->Add(level, message);
}

LogCapture::LogCapture() {
    std::lock_guard lock(RegistryMutex());
    Captures().push_back(this);
}

LogCapture::~LogCapture() {
    // Waits for a Write in progress, so the pointer is gone from the registry before the members
    // are destroyed.
    std::lock_guard lock(RegistryMutex());
    auto& captures = Captures();
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

void LogCapture::Add(LogLevel level, std::string_view message) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, std::string(message)});
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    // Returns a copy, made under the lock, so callers can read it while other threads log.
    return lines_;
}

std::vector<std::string> LogCapture::Texts() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> texts;
    texts.reserve(lines_.size());
    for (const auto& line : lines_)
        texts.push_back(line.text);
    return texts;
}

bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& line) {
        // An empty fragment matches any line, but the result is still false when nothing was
        // captured.
        return line.text.find(fragment) != std::string::npos;
    });
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace Engine
