/*
 * Hands out the ads of a catalog over HTTP and keeps a record of the requests it accepts. GET
 * /session and GET /request share AnswerGet, which checks the key in the query, records the
 * request and lets a callback fill the "data" object; PUT requests carry their key inside a JSON
 * body and are passed on to onEvent_. Resource files are served without a key. Handlers append to
 * the record under mutex_, and Requests() copies it out under the same lock. Resource URLs contain
 * the port that serving_ reports.
 */
#include "CrossPromotionServer.h"

#include <httplib.h>
#include <openssl/crypto.h>

#include <fstream>
#include <iterator>
#include <limits>

#include "BodyReader.h"

namespace CrossPromotionServer {
namespace {

using Json = nlohmann::ordered_json;

// Gives -1 for anything but a hex digit, which Decode uses to tell a real escape from a stray
// percent sign.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Undoes form encoding: "a%2Fb+c" becomes "a/b c", since 2 * 16 + 15 is 47, the code of "/". A
// percent sign without two hex digits after it is kept as it stands.
std::string Decode(const std::string& text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
                   HexDigit(text[i + 2]) >= 0) {
            decoded += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

// Without an early exit, so the reply time tells nothing about how much of a guess was right.
bool SameKey(const std::string& given, const std::string& expected) {
    // An empty configured key matches nothing, not even an empty guess. The sizes must be compared
    // first, because CRYPTO_memcmp reads the same number of bytes from both.
    return !expected.empty() && given.size() == expected.size() &&
           CRYPTO_memcmp(given.data(), expected.data(), given.size()) == 0;
}

// The first pair of that name wins, and a missing parameter looks the same as an empty one.
std::string ParameterOf(const std::vector<std::pair<std::string, std::string>>& parameters,
                        const std::string& name) {
    for (const auto& [key, value] : parameters) {
        if (key == name)
            return value;
    }
    return "";
}

void ReplyJson(httplib::Response& response, int status, const Json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

void ReplyError(httplib::Response& response, int status, const std::string& error) {
    ReplyJson(response, status, Json{{"error", error}});
}

// Taken from the raw target, still encoded, so that DecodeQuery can split it before anything is
// decoded.
std::string QueryOf(const httplib::Request& request) {
    const std::size_t mark = request.target.find('?');
    return mark == std::string::npos ? std::string() : request.target.substr(mark + 1);
}

// The PUT handler reads its body through a content reader and fills in `body` itself afterwards.
RecordedRequest RecordOf(const httplib::Request& request) {
    RecordedRequest recorded;
    recorded.method = request.method;
    recorded.path = request.path;
    recorded.query = QueryOf(request);
    recorded.parameters = DecodeQuery(recorded.query);
    recorded.contentType = request.get_header_value("Content-Type");
    recorded.body = request.body;
    return recorded;
}

// The ad object as the server sends it: the catalog's fields and the resource's URL.
Json AdReply(const Json& ad, const std::string& baseUrl) {
    Json reply = Json::object();
    for (const auto& [name, value] : ad.items()) {
        if (name != "resource_file")
            reply[name] = value;
    }
    // The file name is swapped for a URL: "inter.png" becomes the base URL plus
    // "/resources/inter.png". An ad without a file keeps its own "resource_url", or gets an empty
    // one.
    reply["resource_url"] = ad.contains("resource_file")
                                ? baseUrl + "/resources/" + ad["resource_file"].get<std::string>()
                                : ad.value("resource_url", std::string());
    return reply;
}

// The answer for a known kind that the catalog has no ad for: empty fields with status 200, not an
// error.
Json EmptyAd(const std::string& kind) {
    return Json{
        {"ad_id", ""}, {"placement_type", kind}, {"resource_url", ""}, {"landing_destination", ""}};
}

// An empty file is a success with no bytes; false means that it could not be opened or that
// reading broke off.
bool ReadBytes(const std::filesystem::path& file, std::string& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// "banner,reward" as its names; an empty text as none.
std::vector<std::pair<std::string, std::string>> DecodeList(const std::string& text) {
    // Turning commas into "&" lets DecodeQuery do the splitting: "banner,reward" gives the pairs
    // ("banner", "") and ("reward", ""), of which callers use the names.
    std::string query = text;
    for (char& c : query) {
        if (c == ',')
            c = '&';
    }
    return DecodeQuery(query);
}

// The comparison is case-sensitive, so ".PNG" falls through to the general type.
std::string ContentTypeOf(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    if (extension == ".png")
        return "image/png";
    if (extension == ".jpg" || extension == ".jpeg")
        return "image/jpeg";
    if (extension == ".mp4")
        return "video/mp4";
    return "application/octet-stream";
}

}  // namespace

// Splits first and decodes each part afterwards, so an escaped separator stays in its value:
// "a=1&b=x%26y" gives ("a", "1") and ("b", "x&y").
std::vector<std::pair<std::string, std::string>> DecodeQuery(const std::string& query) {
    std::vector<std::pair<std::string, std::string>> pairs;
    std::size_t start = 0;
    while (start < query.size()) {
        std::size_t end = query.find('&', start);
        if (end == std::string::npos)
            end = query.size();
        const std::string pair = query.substr(start, end - start);
        // Only the first "=" divides name from value, so "k=a=b" has the value "a=b".
        const std::size_t equals = pair.find('=');
        if (equals == std::string::npos)
            pairs.emplace_back(Decode(pair), "");
        else
            pairs.emplace_back(Decode(pair.substr(0, equals)), Decode(pair.substr(equals + 1)));
        start = end + 1;
    }
    return pairs;
}

struct Server::Impl {
    httplib::Server server;
};

// serving_ is built from the server inside impl_, so impl_ must be declared before it in the
// class. The handlers capture `this`, so the object has to stay in place while it serves.
Server::Server(AdCatalog catalog, ServerOptions options)
    : catalog_(std::move(catalog)),
      options_(std::move(options)),
      impl_(std::make_unique<Impl>()),
      serving_(impl_->server) {
    httplib::Server& server = impl_->server;
    // One request per connection: the unread rest of a body dropped at its deadline must not be
    // read as the next request, which would hold the worker again.
    server.set_keep_alive_max_count(1);
    server.Get("/session", [this](const httplib::Request& request, httplib::Response& response) {
        AnswerGet(request, response, [this](const RecordedRequest&, Json& data) {
            data = catalog_.placementRatio;
            return true;
        });
    });
    server.Get("/request", [this](const httplib::Request& request, httplib::Response& response) {
        AnswerGet(request, response, [this](const RecordedRequest& recorded, Json& data) {
            // Without "ad_type" the list is empty and the reply is an empty "data" object; a kind
            // named twice is simply written twice.
            for (const auto& [kind, _] : DecodeList(ParameterOf(recorded.parameters, "ad_type"))) {
                const auto ad = catalog_.ads.find(kind);
                // One unknown kind refuses the whole request: AnswerGet then drops whatever was
                // already filled in and replies 400.
                if (!catalog_.IsKind(kind))
                    return false;
                data[kind] =
                    ad == catalog_.ads.end() ? EmptyAd(kind) : AdReply(ad->second, BaseUrl());
            }
            return true;
        });
    });
    server.Get(R"(/resources/([^/]+))",
               [this](const httplib::Request& request, httplib::Response& response) {
                   Record(RecordOf(request));
                   // The name is looked up among the catalog's resources and never joined to a
                   // path, so only files listed there can be served.
                   const auto resource = catalog_.resources.find(request.matches[1].str());
                   std::string bytes;
                   if (resource == catalog_.resources.end() || !ReadBytes(resource->second, bytes))
                       return ReplyError(response, 404, "no such resource");
                   response.set_content(bytes, ContentTypeOf(resource->second));
               });
    // A refused request is answered and forgotten: whoever sends without the key fills no memory.
    server.Put(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response,
                                const httplib::ContentReader& content) {
        LoopbackHttp::ReadBody read = LoopbackHttp::ReadBodyWithin(
            content, std::numeric_limits<std::size_t>::max(), options_.bodyDeadline);
        if (read.end == LoopbackHttp::BodyEnd::TooSlow)
            return ReplyError(response, 408, "the body did not arrive in time");
        RecordedRequest recorded = RecordOf(request);
        recorded.body = std::move(read.bytes);
        // With exceptions off, malformed text parses to a discarded value, which is no object
        // either, so the one test below covers both cases.
        const Json body = Json::parse(recorded.body, nullptr, false);
        if (!body.is_object())
            return ReplyError(response, 400, "the body must be a JSON object");
        // The root path takes any JSON object: it is recorded, but needs no key and does not reach
        // onEvent_.
        if (request.path == "/") {
            Record(recorded);
            return ReplyJson(response, 200, Json{{"status", "ok"}});
        }
        const auto key = body.find("key");
        // The type is checked before the conversion to a string, which would throw for a number or
        // an object.
        if (key == body.end() || !key->is_string() || !SameKey(*key, options_.key))
            return ReplyError(response, 401, "wrong SDK key");
        if (!body.contains("ad_id") || !body["ad_id"].is_string())
            return ReplyError(response, 400, "the event has no \"ad_id\"");
        Record(recorded);
        // The event is named by its path without the leading slash, so "/click" arrives as
        // "click", along with the body as received. The callback runs before the reply is set, so
        // a slow one holds the reply back.
        if (onEvent_)
            onEvent_(request.path.substr(1), recorded.body);
        ReplyJson(response, 200, Json{{"status", "ok"}});
    });
}

// `fill` puts its answer into the object it is given and returns false for an ad type it does not
// know. The key is checked before Record, so a refused request leaves no trace.
void Server::AnswerGet(const httplib::Request& request, httplib::Response& response,
                       const std::function<bool(const RecordedRequest&, Json&)>& fill) {
    if (!SameKey(ParameterOf(DecodeQuery(QueryOf(request)), "key"), options_.key))
        return ReplyError(response, 401, "wrong SDK key");
    const RecordedRequest recorded = RecordOf(request);
    Record(recorded);
    // A fixed reply replaces the catalog's answer altogether: `fill` is not run, so an unknown ad
    // type gets this text too. The request has been recorded by then.
    if (options_.fixedReply)
        return response.set_content(*options_.fixedReply, "application/json");
    Json data = Json::object();
    if (!fill(recorded, data))
        return ReplyError(response, 400, "unknown ad type");
    ReplyJson(response, 200, Json{{"data", std::move(data)}});
}

Server::~Server() {
    // The handlers use the catalog, the options and the record, so serving has to end before these
    // members are destroyed.
    Stop();
}

void Server::Record(RecordedRequest request) {
    std::lock_guard lock(mutex_);
    requests_.push_back(std::move(request));
}

// Returns a copy, so the caller can go through it while handlers keep adding requests.
std::vector<RecordedRequest> Server::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

// Asks for the port in use, not options_.port, so a link is right only once Start has run.
std::string Server::BaseUrl() const {
    return "http://" + options_.host + ":" + std::to_string(serving_.Port());
}

int Server::Start() {
    return serving_.Start(options_.host, options_.port);
}

void Server::Stop() {
    serving_.Stop();
}

}  // namespace CrossPromotionServer
