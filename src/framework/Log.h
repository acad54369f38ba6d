#pragma once
#include <string_view>

#include "platform/Log.h"
#include "platform/Object.h"

// The framework's log façade. Its debug calls exist only in builds with ENABLE_DEBUG_LOGS and its
// release calls only with ENABLE_RELEASE_LOGS; without the symbol a call through the macros below
// vanishes at compile time, arguments and all. The game's own messages go to the engine's debug
// log directly.
namespace Quillo::Util {

class Log {
public:
#if defined(ENABLE_DEBUG_LOGS)
    static void DebugInfo(std::string_view message) {
        Engine::Debug::Log(message);
    }
    static void DebugInfo(std::string_view message, const Engine::Object* context) {
        WithContext(Engine::Debug::Log, message, context);
    }
    static void DebugWarning(std::string_view message) {
        Engine::Debug::LogWarning(message);
    }
    static void DebugError(std::string_view message) {
        Engine::Debug::LogError(message);
    }
    static void DebugError(std::string_view message, const Engine::Object* context) {
        WithContext(Engine::Debug::LogError, message, context);
    }
#endif
#if defined(ENABLE_RELEASE_LOGS)
    static void Info(std::string_view message) {
        Engine::Debug::Log(message);
    }
    static void Info(std::string_view message, const Engine::Object* context) {
        WithContext(Engine::Debug::Log, message, context);
    }
    static void Warning(std::string_view message) {
        Engine::Debug::LogWarning(message);
    }
    static void Error(std::string_view message) {
        Engine::Debug::LogError(message);
    }
    static void Error(std::string_view message, const Engine::Object* context) {
        WithContext(Engine::Debug::LogError, message, context);
    }
#endif

    // Stands in for a compiled-out call: its arguments stay in an unevaluated operand, so they are
    // neither run nor reported as unused.
    template <class... Args>
    static constexpr int CompiledOut(const Args&...) {
        return 0;
    }

private:
    // A message about an object names the object first.
    template <class Sink>
    static void WithContext(Sink sink, std::string_view message, const Engine::Object* context) {
        if (!context)
            return sink(message);
        std::string text = "[" + context->Name() + "] ";
        text += message;
        sink(text);
    }
};

}  // namespace Quillo::Util

#if defined(ENABLE_DEBUG_LOGS)
#define QUILLO_LOG_DEBUG_INFO(...) ::Quillo::Util::Log::DebugInfo(__VA_ARGS__)
#define QUILLO_LOG_DEBUG_WARNING(...) ::Quillo::Util::Log::DebugWarning(__VA_ARGS__)
#define QUILLO_LOG_DEBUG_ERROR(...) ::Quillo::Util::Log::DebugError(__VA_ARGS__)
#else
#define QUILLO_LOG_DEBUG_INFO(...) ((void)sizeof(::Quillo::Util::Log::CompiledOut(__VA_ARGS__)))
#define QUILLO_LOG_DEBUG_WARNING(...) ((void)sizeof(::Quillo::Util::Log::CompiledOut(__VA_ARGS__)))
#define QUILLO_LOG_DEBUG_ERROR(...) ((void)sizeof(::Quillo::Util::Log::CompiledOut(__VA_ARGS__)))
#endif

#if defined(ENABLE_RELEASE_LOGS)
#define QUILLO_LOG_INFO(...) ::Quillo::Util::Log::Info(__VA_ARGS__)
#define QUILLO_LOG_WARNING(...) ::Quillo::Util::Log::Warning(__VA_ARGS__)
#define QUILLO_LOG_ERROR(...) ::Quillo::Util::Log::Error(__VA_ARGS__)
#else
#define QUILLO_LOG_INFO(...) ((void)sizeof(::Quillo::Util::Log::CompiledOut(__VA_ARGS__)))
#define QUILLO_LOG_WARNING(...) ((void)sizeof(::Quillo::Util::Log::CompiledOut(__VA_ARGS__)))
#define QUILLO_LOG_ERROR(...) ((void)sizeof(::Quillo::Util::Log::CompiledOut(__VA_ARGS__)))
#endif
