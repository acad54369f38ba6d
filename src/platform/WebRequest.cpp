/*
 * Runs HTTP requests on a small pool of libcurl worker threads and hands each outcome back to the
 * main thread. Send() puts a request on a mutex-guarded queue; a worker takes it off, performs the
 * blocking transfer and records the outcome in the request's worker fields. It then posts a
 * closure to the main-thread queue, which copies those fields into the ones the getters read and
 * runs the callback. The two sets of fields keep the threads apart without a lock, so the transfer
 * code must write just the worker set.
 */
#include "platform/WebRequest.h"

#include <curl/curl.h>

#include <atomic>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/MainThreadQueue.h"
#include "platform/Paths.h"

namespace Engine {

// A few worker threads that perform queued requests; stopped (abandoning the queue and
// aborting transfers) when the process ends.
class WebRequestWorkers {
public:
    static WebRequestWorkers& Instance() {
        static WebRequestWorkers workers;
        return workers;
    }

    void Enqueue(std::shared_ptr<WebRequest> request) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(request));
        }
        wake_.notify_one();
    }

    bool Stopping() const { return stopping_; }

private:
    static constexpr int kThreads = 2;

    WebRequestWorkers() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        for (int i = 0; i < kThreads; ++i)
            threads_.emplace_back([this] { Run(); });
    }

    ~WebRequestWorkers() {
        {
            // Set under the mutex, so a worker that has just found the queue empty cannot miss the
            // wake-up between its check and its sleep.
            std::lock_guard lock(mutex_);
            stopping_ = true;
            queue_.clear();
        }
        // A worker inside a transfer is not waiting here; it ends through AbortWhenStopping, and
        // the joins last until it does.
        wake_.notify_all();
        for (auto& thread : threads_)
            thread.join();
        curl_global_cleanup();
    }

    void Run() {
        for (;;) {
            std::shared_ptr<WebRequest> request;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                if (stopping_)
                    return;
                request = std::move(queue_.front());
                queue_.pop_front();
            }
            request->Perform();
            // The closure holds the request, which so stays alive until the main thread has run
            // it, even if the caller dropped its own pointer.
            MainThreadQueue::Process().Post([request] {
                request->result_ = request->workerResult_;
                request->responseCode_ = request->workerCode_;
                request->responseText_ = std::move(request->workerText_);
                request->error_ = std::move(request->workerError_);
                request->wroteFile_ = request->workerWroteFile_;
                request->done_ = true;
                if (request->onComplete_) {
                    // Moved out first, so what the callback captured is released after the call; a
                    // callback holding its own request would otherwise keep it alive for good.
                    auto callback = std::move(request->onComplete_);
                    callback(*request);
                }
            });
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<WebRequest>> queue_;
    std::vector<std::thread> threads_;
    // Atomic because a running transfer reads it through Stopping() without the mutex.
    std::atomic<bool> stopping_{false};
};

// Where a reply's bytes go as they arrive: memory or the reply file, never past the limit.
struct ReplySink {
    WebRequest& request;
    std::optional<AtomicFileWriter> file;
    std::size_t received = 0;
    bool tooLarge = false;
    bool fileFailed = false;

    // Returning less than was given stops the transfer.
    static size_t Take(char* data, size_t size, size_t count, void* self) {
        auto& sink = *static_cast<ReplySink*>(self);
        const std::size_t bytes = size * count;
        // Counted before the check, and nothing of a piece that crosses the limit is kept: with a
        // limit of 100 and 90 bytes in, 10 more are taken, 11 more stop the transfer.
        sink.received += bytes;
        if (sink.received > sink.request.maxReplyBytes_) {
            sink.tooLarge = true;
            return 0;
        }
        if (!sink.file) {
            sink.request.workerText_.append(data, bytes);
            return bytes;
        }
        if (!sink.file->Append(std::string_view(data, bytes))) {
            sink.fileFailed = true;
            return 0;
        }
        return bytes;
    }
};

namespace {

std::string TooLarge(std::size_t limit) {
    return "the reply is larger than " + std::to_string(limit) + " bytes";
}

// libcurl calls this repeatedly during a transfer; a nonzero return aborts it, which is how
// shutdown gets past a slow server.
int AbortWhenStopping(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return WebRequestWorkers::Instance().Stopping() ? 1 : 0;
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest("GET", std::move(url)));
}

std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::string body) {
    auto request = std::shared_ptr<WebRequest>(new WebRequest("PUT", std::move(url)));
    request->body_ = std::move(body);
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body,
                                             std::string contentType) {
    auto request = std::shared_ptr<WebRequest>(new WebRequest("POST", std::move(url)));
    request->body_ = std::move(body);
    request->SetRequestHeader("Content-Type", contentType);
    return request;
}

std::shared_ptr<WebRequest> WebRequest::PostForm(
    std::string url, const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string body;
    // Fields {a, 1 2} and {b, x&y} become a=1%202&b=x%26y; escaping both halves keeps a & or =
    // inside a value from reading as a separator.
    for (const auto& [name, value] : fields) {
        if (!body.empty())
            body += '&';
        body += Escape(name) + '=' + Escape(value);
    }
    return Post(std::move(url), std::move(body), "application/x-www-form-urlencoded");
}

std::string WebRequest::Escape(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    // Unsigned, since isalnum is undefined for negative values and the shift must give an index
    // from 0 to 15. A space (0x20) becomes %20, and the UTF-8 bytes C3 A9 become %C3%A9.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            escaped += static_cast<char>(c);
        } else {
            escaped += '%';
            escaped += kHex[c >> 4];
            escaped += kHex[c & 15];
        }
    }
    return escaped;
}

void WebRequest::Send() {
    if (sent_)
        return;
    sent_ = true;
    WebRequestWorkers::Instance().Enqueue(shared_from_this());
}

void WebRequest::Perform() {
    CURL* curl = curl_easy_init();
    if (!curl) {
        workerResult_ = Result::ConnectionError;
        workerError_ = "cannot create a transfer";
        return;
    }
    curl_slist* headerList = nullptr;
    for (const auto& [name, value] : headers_)
        headerList = curl_slist_append(headerList, (name + ": " + value).c_str());
    // An empty Expect header: no "100-continue" round trip before a body.
    headerList = curl_slist_append(headerList, "Expect:");
    // libcurl may write here until the handle is cleaned up. It can stay empty after a failure,
    // and curl_easy_strerror then supplies the message.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
    // Web requests are web requests: a configured "file://" or other scheme is refused here.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headerList);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Bounds the whole transfer in milliseconds, so 2.5 seconds gives 2500; libcurl reads 0 as no
    // limit.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds_ * 1000));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, 10000L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    ReplySink sink{*this, {}};
    if (replyFile_)
        sink.file.emplace(*replyFile_);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, ReplySink::Take);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    // A length announced over the limit is refused before any of the body is read.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxReplyBytes_));
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, AbortWhenStopping);
    if (method_ == "GET") {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    } else {
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method_.c_str());
        // libcurl keeps the pointer without copying, so body_ must not change until the transfer
        // ends. The explicit size lets a body contain zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body_.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
    }
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &workerCode_);
    // The sink's flags are asked first: a write it stopped comes back as a plain libcurl write
    // error, which the code != CURLE_OK branch would report as a connection error.
    if (sink.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        workerResult_ = Result::ProtocolError;
        workerError_ = TooLarge(maxReplyBytes_);
        workerText_.clear();  // a part of a reply is no reply
    } else if (sink.fileFailed) {
        workerResult_ = Result::FileError;
        workerError_ = sink.file->Error();
    } else if (code != CURLE_OK) {
        workerResult_ = Result::ConnectionError;
        workerError_ = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
    } else if (workerCode_ >= 300) {
        // Redirects are not followed, so a 3xx brought none of what was asked for.
        workerResult_ = Result::ProtocolError;
        workerError_ = "HTTP/1.1 " + std::to_string(workerCode_) +
                       (workerCode_ < 400 ? " (a redirect, not followed)" : "");
    } else if (sink.file && !sink.file->Commit()) {
        // Commit runs in the condition above, after the other checks, so a failed or refused reply
        // is not committed over an existing file.
        workerResult_ = Result::FileError;
        workerError_ = sink.file->Error();
    } else {
        workerResult_ = Result::Success;
        workerWroteFile_ = sink.file.has_value();
    }
    curl_slist_free_all(headerList);
    curl_easy_cleanup(curl);
}

}  // namespace Engine
