/*
 * Builds GET, form POST and JSON PUT requests and sends them through one shared Send helper. That
 * helper sets the timeout, lets the download handler prepare the request, and on completion passes
 * the filled handler to the success callback or the error text to the error callback. Each request
 * call first logs what it sends when debug logging is on, with the key parameter masked in a copy.
 */
#include "crosspromotion/ServerNetwork.h"

#include <utility>

#include "crosspromotion/DownloadHandler.h"
#include "platform/Log.h"
#include "platform/WebRequest.h"

namespace Quillo::CrossPromotion {
namespace {

constexpr const char* kKeyParameter = "key";
constexpr const char* kHiddenKey = "(hidden)";

void DebugLine(const std::string& text) {
    if (ServerNetwork::DebugLog())
        Engine::Debug::Log("CrossPromotion: " + text);
}

// Works on its own copy, so the request still carries the real key; the order of the pairs is
// kept.
RequestParameters WithoutKey(RequestParameters parameters) {
    for (auto& [name, value] : parameters) {
        if (name == kKeyParameter)
            value = kHiddenKey;
    }
    return parameters;
}

std::string FormText(const RequestParameters& parameters) {
    std::string text;
    // The pair ("user_id", "a&b") followed by ("key", "k") gives "user_id=a%26b&key=k".
    for (const auto& [name, value] : parameters) {
        if (!text.empty())
            text += '&';
        text += Engine::WebRequest::Escape(name) + '=' + Engine::WebRequest::Escape(value);
    }
    return text;
}

// Hands the finished request to the caller's callbacks: success when it has no error.
void Send(const std::shared_ptr<Engine::WebRequest>& request, int timeOut,
          std::shared_ptr<DownloadHandler> handler, ServerNetwork::SuccessCallback onSuccess,
          ServerNetwork::ErrorCallback onError) {
    request->SetTimeout(timeOut);
    // Must come before the handler is moved into the callback, which then keeps it alive until the
    // reply is in.
    handler->Prepare(*request);
    request->SetOnComplete([handler = std::move(handler), onSuccess = std::move(onSuccess),
                            onError = std::move(onError)](Engine::WebRequest& done) {
        // A reply its file refused did arrive: the caller hears that it could not be saved.
        if (done.Succeeded() || done.GetResult() == Engine::WebRequest::Result::FileError) {
            DebugLine("reply to " + done.Method() + ": " + done.Text());
            // Receive fills the handler before the callback reads it. After a file error onSuccess
            // still runs, and the caller learns of it from Written().
            handler->Receive(done);
            if (onSuccess)
                onSuccess(*handler);
            return;
        }
        DebugLine("error of " + done.Method() + ": " + done.Error() + " / " + done.Text());
        if (onError) {
            onError(done.Error(),
                    handler->KeepsText() ? std::optional<std::string>(done.Text()) : std::nullopt);
        }
    });
    request->Send();
}

}  // namespace

std::string ServerNetwork::UrlWithParameters(const std::string& url,
                                             const RequestParameters& parameters) {
    // The url must not carry a query yet, as "?" is added whenever there are pairs.
    return parameters.empty() ? url : url + "?" + FormText(parameters);
}

void ServerNetwork::GetRequest(const std::string& url, const RequestParameters& parameters,
                               int timeOut, SuccessCallback onSuccess, ErrorCallback onError) {
    GetRequest(url, parameters, timeOut, std::make_shared<DownloadHandlerBuffer>(),
               std::move(onSuccess), std::move(onError));
}

void ServerNetwork::GetRequest(const std::string& url, const RequestParameters& parameters,
                               int timeOut, std::shared_ptr<DownloadHandler> handler,
                               SuccessCallback onSuccess, ErrorCallback onError) {
    DebugLine("GET " + UrlWithParameters(url, WithoutKey(parameters)));
    Send(Engine::WebRequest::Get(UrlWithParameters(url, parameters)), timeOut, std::move(handler),
         std::move(onSuccess), std::move(onError));
}

void ServerNetwork::PostRequest(const std::string& url, const RequestParameters& parameters,
                                int timeOut, SuccessCallback onSuccess, ErrorCallback onError) {
    // The joined text is for the log only; PostForm gets the pairs themselves.
    DebugLine("POST " + url + " " + FormText(WithoutKey(parameters)));
    Send(Engine::WebRequest::PostForm(url, parameters), timeOut,
         std::make_shared<DownloadHandlerBuffer>(), std::move(onSuccess), std::move(onError));
}

void ServerNetwork::PutRequest(const std::string& url, const Engine::Json& body, int timeOut,
                               SuccessCallback onSuccess, ErrorCallback onError) {
    // Checked here too, so the body is copied and printed only when it will be logged.
    if (DebugLog()) {
        Engine::Json shown = body;
        // Indexing a JSON value that is no object could throw, and indexing a missing key would
        // add it.
        if (shown.is_object() && shown.contains(kKeyParameter))
            shown[kKeyParameter] = kHiddenKey;
        DebugLine("PUT " + url + " " + Engine::ToJsonText(shown));
    }
    auto request = Engine::WebRequest::Put(url, Engine::ToJsonText(body));
    request->SetRequestHeader("Content-Type", "application/json");
    Send(request, timeOut, std::make_shared<DownloadHandlerBuffer>(), std::move(onSuccess),
         std::move(onError));
}

}  // namespace Quillo::CrossPromotion
