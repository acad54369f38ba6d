#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// One HTTP request, performed on a worker thread. Its completion is handed to the main thread:
// IsDone() turns true, and the completion callback runs, only while the frame loop drains the
// main-thread queue, so game code never sees a half-finished request.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    // ProtocolError: an HTTP error status, a redirect (never followed) or a reply over the size
    // limit. FileError: the reply arrived but could not be written to its file.
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, FileError };

    // The most a reply kept in memory may hold unless the caller says otherwise: the JSON
    // answers of our servers are a few kilobytes.
    static constexpr std::size_t kDefaultMaxReplyBytes = std::size_t{1} << 20;

    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Put(std::string url, std::string body);
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body,
                                            std::string contentType);
    // A form post, fields url-encoded in the given order.
    static std::shared_ptr<WebRequest> PostForm(
        std::string url, const std::vector<std::pair<std::string, std::string>>& fields);

    void SetRequestHeader(const std::string& name, const std::string& value) {
        headers_[name] = value;
    }
    void SetTimeout(double seconds) { timeoutSeconds_ = seconds; }
    // A longer reply is refused, the transfer stopped once it passes the limit.
    void SetMaxReplyBytes(std::size_t bytes) { maxReplyBytes_ = bytes; }
    // Streams the reply to `file` instead of memory: written beside it under a temporary name
    // and renamed over it only when the whole reply arrived with a success status.
    void SetReplyFile(std::filesystem::path file) { replyFile_ = std::move(file); }
    void SetOnComplete(std::function<void(WebRequest&)> callback) {
        onComplete_ = std::move(callback);
    }
    // Queues the request; a request is sent once.
    void Send();

    const std::string& Method() const { return method_; }
    const std::string& Url() const { return url_; }
    bool IsDone() const { return done_; }
    Result GetResult() const { return result_; }
    bool Succeeded() const { return result_ == Result::Success; }
    long ResponseCode() const { return responseCode_; }
    const std::string& Text() const { return responseText_; }
    const std::string& Error() const { return error_; }
    // With a reply file: whether this request wrote it.
    bool WroteReplyFile() const { return wroteFile_; }

    // Percent-encodes for a query string or form.
    static std::string Escape(const std::string& text);

private:
    WebRequest(std::string method, std::string url)
        : method_(std::move(method)), url_(std::move(url)) {}
    friend class WebRequestWorkers;
    friend struct ReplySink;
    void Perform();  // on a worker thread

    std::string method_;
    std::string url_;
    std::string body_;
    std::map<std::string, std::string> headers_;
    double timeoutSeconds_ = 30;
    std::size_t maxReplyBytes_ = kDefaultMaxReplyBytes;
    std::optional<std::filesystem::path> replyFile_;
    std::function<void(WebRequest&)> onComplete_;
    bool sent_ = false;

    // Written by the worker before completion is posted; read on the main thread after.
    Result workerResult_ = Result::InProgress;
    long workerCode_ = 0;
    std::string workerText_;
    std::string workerError_;
    bool workerWroteFile_ = false;

    bool done_ = false;
    Result result_ = Result::InProgress;
    long responseCode_ = 0;
    std::string responseText_;
    std::string error_;
    bool wroteFile_ = false;
};

}  // namespace Engine
