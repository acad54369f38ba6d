#pragma once
#include <filesystem>
#include <string>

namespace Quillo::CrossPromotion {

// Where the body of a reply goes: kept in memory, or written to a file.
class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;
    // Takes the whole body of a successful reply.
    virtual void Receive(std::string body) = 0;
    // The body kept in memory; empty for a handler that writes it elsewhere.
    virtual const std::string& Text() const = 0;
    // Whether the reply's text can be given with an error (not for a file).
    virtual bool KeepsText() const = 0;
};

class DownloadHandlerBuffer : public DownloadHandler {
public:
    void Receive(std::string body) override { text_ = std::move(body); }
    const std::string& Text() const override { return text_; }
    bool KeepsText() const override { return true; }

private:
    std::string text_;
};

// Writes the body to a file (through a temporary file, so a failed write leaves no half file).
class DownloadHandlerFile : public DownloadHandler {
public:
    explicit DownloadHandlerFile(std::filesystem::path file) : file_(std::move(file)) {}
    void Receive(std::string body) override;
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
