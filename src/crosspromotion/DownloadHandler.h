#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {
class WebRequest;
}

namespace Quillo::CrossPromotion {

// Where the body of a reply goes: kept in memory, or streamed to a file.
class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;
    // Sets up the request to deliver the body here, before it is sent.
    virtual void Prepare(Engine::WebRequest& request) const = 0;
    // Takes the finished request (a success, or a reply its file refused).
    virtual void Receive(const Engine::WebRequest& done) = 0;
    // The body kept in memory; empty for a handler that writes it elsewhere.
    virtual const std::string& Text() const = 0;
    // Whether the reply's text can be given with an error (not for a file).
    virtual bool KeepsText() const = 0;
};

// Keeps the body in memory: a JSON answer, at most kMaxBytes.
class DownloadHandlerBuffer : public DownloadHandler {
public:
    static constexpr std::size_t kMaxBytes = std::size_t{1} << 20;
    void Prepare(Engine::WebRequest& request) const override;
    void Receive(const Engine::WebRequest& done) override;
    const std::string& Text() const override { return text_; }
    bool KeepsText() const override { return true; }

private:
    std::string text_;
};

// Streams the body to a file, at most kMaxBytes (above the largest creative a server may send),
// through a temporary file, so a failed or refused transfer leaves no half file.
class DownloadHandlerFile : public DownloadHandler {
public:
    static constexpr std::size_t kMaxBytes = std::size_t{16} << 20;
    explicit DownloadHandlerFile(std::filesystem::path file) : file_(std::move(file)) {}
    void Prepare(Engine::WebRequest& request) const override;
    void Receive(const Engine::WebRequest& done) override;
    const std::string& Text() const override { return empty_; }
    bool KeepsText() const override { return false; }

    const std::filesystem::path& File() const { return file_; }
    // True once this handler wrote the file; a file left from before does not count.
    bool Written() const { return written_; }
    const std::string& WriteError() const { return writeError_; }

private:
    std::filesystem::path file_;
    bool written_ = false;
    std::string writeError_;
    std::string empty_;
};

}  // namespace Quillo::CrossPromotion
