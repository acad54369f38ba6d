/*
 * Sends the cross-promotion requests to a local HTTP server and checks both ends: what the server
 * received and what the caller was told. A test starts a request, lets RunUntil wait for its
 * report, and then looks at the Outcome and at the server's recorded requests. Analytics events
 * take no callbacks, so they are followed through the returned protocol instead. The device facts
 * and the debug log switch are static state shared by all requests, so tests that change them have
 * to mind what the next request will see.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

#include "crosspromotion/BaseRequestData.h"
#include "crosspromotion/CrossPromotionNetworks.h"
#include "crosspromotion/DownloadHandler.h"
#include "crosspromotion/HouseAdServerFixture.h"
#include "crosspromotion/ServerNetwork.h"
#include "support/LoopbackHttpServer.h"

namespace {

using namespace Quillo::CrossPromotion;
using HouseAdTesting::HouseAdServerTest;
using HouseAdTesting::kSdkKey;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// What one request reported.
struct Outcome {
    bool done = false;
    bool succeeded = false;
    // Has a meaning only once done is true and succeeded is false.
    AdErrorType error = AdErrorType::NoAdData;
    std::string message;
    // Counts successes and errors together, so 1 means that exactly one of the two callbacks ran,
    // and ran once.
    int reports = 0;

    // The callback writes through this pointer, so the Outcome has to stay in place until the
    // request has reported.
    ErrorCallback OnError() {
        return [this](AdErrorType type, const std::string& text) {
            done = true;
            ++reports;
            error = type;
            message = text;
        };
    }
    void Succeed() {
        done = true;
        succeeded = true;
        ++reports;
    }
};

// The order matters, since the result is compared as a list with the query as received. The device
// model and the time zone come from BaseRequestData itself, so the tests call this after a request
// has made it read the device facts.
Pairs CommonParameters(const std::string& userId) {
    return {{"device_model", BaseRequestData::DeviceModel},
            {"os_version", "Test OS 1.0"},
            {"app_version", "1.2.3"},
            {"sdk_version", "1.2.0"},
            {"screen_width", "1080"},
            {"screen_height", "1920"},
            {"timezone_offset_minutes", std::to_string(BaseRequestData::TimezoneOffsetMinutes)},
            {"key", kSdkKey},
            {"user_id", userId}};
}

// Reads in binary mode so that the bytes compare unchanged; a file that cannot be opened gives an
// empty string.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class CrossPromotionNetworksTest : public HouseAdServerTest {
protected:
    // Sends a session request and waits for its one outcome.
    Outcome Session(const std::string& key = kSdkKey, AdPlacementRatio* ratio = nullptr) {
        Outcome outcome;
        // Both callbacks refer to the local outcome, which is why the function waits for the
        // report before it returns.
        CrossPromotionNetworks::SendSessionProtocol(
            BaseUrl(), key, "player-1", 5,
            [&](const AdPlacementRatio& received) {
                outcome.Succeed();
                // Written on success alone, so after a failure the caller's value is as it was.
                if (ratio)
                    *ratio = received;
            },
            outcome.OnError());
        EXPECT_TRUE(RunUntil([&] { return outcome.done; }));
        return outcome;
    }
    // Works as Session does, for one ad type; the caller's table is replaced as a whole, and on
    // success alone.
    Outcome Request(AdType type, AdInfoTable* table = nullptr, const std::string& key = kSdkKey) {
        Outcome outcome;
        CrossPromotionNetworks::SendRequestProtocol(
            BaseUrl(), key, "player-1", type, 5,
            [&](const AdInfoTable& received) {
                outcome.Succeed();
                if (table)
                    *table = received;
            },
            outcome.OnError());
        EXPECT_TRUE(RunUntil([&] { return outcome.done; }));
        return outcome;
    }
};

TEST_F(CrossPromotionNetworksTest, SessionSendsTheCommonParametersInOrderAndReadsTheRatios) {
    AdPlacementRatio ratio;
    const Outcome outcome = Session(kSdkKey, &ratio);
    ASSERT_TRUE(outcome.succeeded) << outcome.message;
    EXPECT_EQ(outcome.reports, 1);
    EXPECT_DOUBLE_EQ(ratio.BannerRatio, 0.25);
    EXPECT_DOUBLE_EQ(ratio.InterstitialRatio, 0.5);
    EXPECT_DOUBLE_EQ(ratio.RewardRatio, 1);

    const auto request = OnlyRequest();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, "/session");
    EXPECT_EQ(request.body, "");
    // Needs its own check: the comparison below takes the model from the same field and would also
    // hold if both were empty.
    EXPECT_FALSE(BaseRequestData::DeviceModel.empty());
    EXPECT_EQ(request.parameters, CommonParameters("player-1"));
}

TEST_F(CrossPromotionNetworksTest, AdRequestAddsTheTypeAndKeepsOnlyAdsWithSomethingToShow) {
    AdInfoTable table;
    const Outcome outcome = Request(AdType::Interstitial, &table);
    ASSERT_TRUE(outcome.succeeded) << outcome.message;
    Pairs expected = CommonParameters("player-1");
    // The ad type follows the common parameters, as the last pair of the query.
    expected.emplace_back("ad_type", "interstitial");
    const auto request = OnlyRequest();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, "/request");
    EXPECT_EQ(request.parameters, expected);

    ASSERT_EQ(table.size(), 1u);
    const AdInfo& ad = table.at(AdType::Interstitial);
    EXPECT_EQ(ad.Id, "inter-1");
    EXPECT_EQ(ad.DestinationName, "Other Game");
    EXPECT_EQ(ad.LandingType, "store");
    EXPECT_EQ(ad.LadingDestination, "https://example.org/g");
    EXPECT_EQ(ad.ImpressionPostbackUrl, "https://example.org/p");
    EXPECT_EQ(ad.PlacementType, AdType::Interstitial);
    EXPECT_DOUBLE_EQ(ad.SkippableTime, 4);
    EXPECT_TRUE(ad.StartAsMute);
    EXPECT_EQ(ad.ResourceType, AdResourceType::Image);
    EXPECT_EQ(ad.ResourceUrl, BaseUrl() + "/resources/inter.png");

    // The catalog's banner has neither a resource nor a landing destination: no entry.
    AdInfoTable banners;
    // An ad with nothing to show is not an error: the request succeeds and the table stays empty.
    ASSERT_TRUE(Request(AdType::Banner, &banners).succeeded);
    EXPECT_TRUE(banners.empty());
    // A landing destination alone is enough.
    AdInfoTable rewards;
    ASSERT_TRUE(Request(AdType::Reward, &rewards).succeeded);
    // Asserted first because at() throws when the entry is missing.
    ASSERT_EQ(rewards.count(AdType::Reward), 1u);
    EXPECT_FALSE(rewards.at(AdType::Reward).StartAsMute);
    EXPECT_EQ(rewards.at(AdType::Reward).ResourceType, AdResourceType::Video);
}

TEST_F(CrossPromotionNetworksTest, AnEmptyObjectGivesRatiosOfZero) {
    StartServer("{}");
    // Starts at 1 so that the zeros below must come from the reply and not from an untouched
    // record.
    AdPlacementRatio ratio{1, 1, 1};
    ASSERT_TRUE(Session(kSdkKey, &ratio).succeeded);
    EXPECT_EQ(ratio.BannerRatio, 0);
    EXPECT_EQ(ratio.InterstitialRatio, 0);
    EXPECT_EQ(ratio.RewardRatio, 0);
}

// Every way a session or an ad request can fail, with the text each reports.
TEST_F(CrossPromotionNetworksTest, EachFailureReportsItsKindAndTextOnce) {
    struct Case {
        const char* name;
        // Without a fixed reply the server answers by its own rules, which the refused key needs
        // to get its 401.
        std::optional<std::string> fixedReply;
        std::string key;
        AdErrorType error;
        std::string message;  // the whole text, or its start when it ends in "..."
    };
    // The sizes pick the check that must refuse. 64 arrays inside the data object make 65 levels,
    // one too many. 400,000 levels take 800,000 bytes, under the limit of 1,048,576, so the depth
    // is what fails. A million levels take 2,000,000 bytes, so the reply is refused for its size,
    // as a network error, and not for its nesting.
    const std::vector<Case> cases = {
        {"empty reply", "", kSdkKey, AdErrorType::NetworkResultEmpty, "The result is empty."},
        {"not JSON", "<html>", kSdkKey, AdErrorType::NetworkResultException,
         "Exception occured during parsing / ..."},
        {"data of the wrong shape", R"({"data": [1]})", kSdkKey,
         AdErrorType::NetworkResultException,
         "Exception occured during parsing / \"data\" is not an object"},
        {"refused key", std::nullopt, "wrong-key", AdErrorType::NetworkError,
         R"(Error: HTTP/1.1 401 / Message: {"error":"wrong SDK key"})"},
        // Copying a tree recurses once a level: deep nesting is refused before it is built.
        {"nested past the limit", "{\"data\":" + std::string(64, '[') + std::string(64, ']') + "}",
         kSdkKey, AdErrorType::NetworkResultException,
         "Exception occured during parsing / nested deeper than 64 levels"},
        {"nested 400,000 deep", std::string(400'000, '[') + std::string(400'000, ']'), kSdkKey,
         AdErrorType::NetworkResultException,
         "Exception occured during parsing / nested deeper than 64 levels"},
        {"a million deep, over the size limit",
         std::string(1'000'000, '[') + std::string(1'000'000, ']'), kSdkKey,
         AdErrorType::NetworkError, "Error: the reply is larger than 1048576 bytes / Message: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartServer(c.fixedReply);
        // The list is built first, so the session and then the ad request have both finished
        // before either outcome is checked.
        for (const Outcome& outcome : {Session(c.key), Request(AdType::Reward, nullptr, c.key)}) {
            EXPECT_FALSE(outcome.succeeded);
            EXPECT_EQ(outcome.reports, 1);
            EXPECT_EQ(outcome.error, c.error);
            // Cuts the three dots off and compares the start, since the rest of that message is
            // the parser's own wording.
            if (c.message.ends_with("..."))
                EXPECT_TRUE(outcome.message.starts_with(c.message.substr(0, c.message.size() - 3)))
                    << outcome.message;
            else
                EXPECT_EQ(outcome.message, c.message);
        }
        if (c.key != kSdkKey) {
            EXPECT_TRUE(server->Requests().empty()) << "nothing of a refused request is kept";
        }
    }
    server->Stop();  // nobody listens any more: a transport error
    const Outcome outcome = Session();
    EXPECT_EQ(outcome.error, AdErrorType::NetworkError);
    // The words in between depend on the transport error, so the frame alone is checked; with no
    // reply, nothing follows "Message: ".
    EXPECT_TRUE(outcome.message.starts_with("Error: ")) << outcome.message;
    EXPECT_TRUE(outcome.message.ends_with(" / Message: ")) << outcome.message;
}

TEST_F(CrossPromotionNetworksTest, HostileValuesAreEncodedAndArriveIntact) {
    // Sent raw, & and = would split the query and # would end it. The é is two bytes in UTF-8 and
    // so becomes %C3%A9, and the space becomes %20, not a plus sign.
    const std::string userId = "a&b=c #d?é/";
    Outcome outcome;
    CrossPromotionNetworks::SendSessionProtocol(
        BaseUrl(), kSdkKey, userId, 5, [&](const AdPlacementRatio&) { outcome.Succeed(); },
        outcome.OnError());
    ASSERT_TRUE(RunUntil([&] { return outcome.done; }));
    EXPECT_TRUE(outcome.succeeded) << outcome.message;
    const auto request = OnlyRequest();
    EXPECT_TRUE(request.query.ends_with("&user_id=a%26b%3Dc%20%23d%3F%C3%A9%2F")) << request.query;
    EXPECT_EQ(request.parameters, CommonParameters(userId));  // nine pairs, nothing injected

    // Names are encoded like values, an empty value keeps its equals sign, and an address without
    // parameters gets no question mark.
    EXPECT_EQ(ServerNetwork::UrlWithParameters("http://h/x", {{"k=1&", "v v"}, {"e", ""}}),
              "http://h/x?k%3D1%26=v%20v&e=");
    EXPECT_EQ(ServerNetwork::UrlWithParameters("http://h/x", {}), "http://h/x");
}

TEST_F(CrossPromotionNetworksTest, IsSendingFromSendUntilTheReply) {
    Outcome outcome;
    auto protocol = CrossPromotionNetworks::SendSessionProtocol(
        BaseUrl(), kSdkKey, "p", 5, [&](const AdPlacementRatio&) { outcome.Succeed(); },
        outcome.OnError());
    // True as soon as the call returns, before anything has been awaited.
    EXPECT_TRUE(protocol->IsSending());
    protocol->Send();  // a second send while the first is under way does nothing
    ASSERT_TRUE(RunUntil([&] { return outcome.done; }));
    EXPECT_FALSE(protocol->IsSending());
    // One recorded request proves that the second Send put nothing on the wire.
    EXPECT_EQ(server->Requests().size(), 1u);
}

TEST_F(CrossPromotionNetworksTest, DownloadWritesTheFileOrSaysWhyNot) {
    const std::string url = BaseUrl() + "/resources/inter.png";
    const auto target = folder / "cached.png";
    Outcome saved;
    CrossPromotionNetworks::SendDownloadProtocol(
        url, target, 5, [&] { saved.Succeed(); }, saved.OnError());
    ASSERT_TRUE(RunUntil([&] { return saved.done; }));
    EXPECT_TRUE(saved.succeeded) << saved.message;
    // The length is given so that a zero byte inside the resource would not end the expected
    // string early; the minus one drops the array's closing null.
    EXPECT_EQ(ReadFile(target), std::string(HouseAdTesting::kResourceBytes,
                                            sizeof(HouseAdTesting::kResourceBytes) - 1));

    // The transfer succeeds but the target is a folder: nothing could be written, though a
    // file system entry of that name exists.
    std::filesystem::create_directory(folder / "taken");
    Outcome unwritable;
    CrossPromotionNetworks::SendDownloadProtocol(
        url, folder / "taken", 5, [&] { unwritable.Succeed(); }, unwritable.OnError());
    ASSERT_TRUE(RunUntil([&] { return unwritable.done; }));
    EXPECT_FALSE(unwritable.succeeded);
    // The transfer itself worked, so the kind is a result exception and not a network error.
    EXPECT_EQ(unwritable.error, AdErrorType::NetworkResultException);
    EXPECT_EQ(unwritable.message, "Exception occured during saving resource");

    Outcome missing;
    CrossPromotionNetworks::SendDownloadProtocol(
        BaseUrl() + "/resources/none.png", folder / "none.png", 5, [&] { missing.Succeed(); },
        missing.OnError());
    ASSERT_TRUE(RunUntil([&] { return missing.done; }));
    EXPECT_EQ(missing.error, AdErrorType::NetworkError);
    EXPECT_EQ(missing.message, "Error: HTTP/1.1 404 / Message: ");  // the reply went to no file
    EXPECT_FALSE(std::filesystem::exists(folder / "none.png"));
    EXPECT_EQ(missing.reports, 1);
}

// A redirect is not followed, so it brought no resource; a resource over the limit is not kept.
// Neither leaves a file, and each says why.
TEST_F(CrossPromotionNetworksTest, ADownloadThatIsRedirectedOrTooLargeSavesNothing) {
    // A server of its own, so that the test can add routes for replies it makes up; they are
    // registered before it starts.
    TestSupport::LoopbackHttpServer elsewhere;
    elsewhere.Routes().Get("/moved", [](const httplib::Request&, httplib::Response& response) {
        // set_redirect answers with status 302 unless told otherwise, which is the status the
        // expected message names.
        response.set_redirect("/resources/inter.png");
    });
    elsewhere.Routes().Get("/huge", [](const httplib::Request&, httplib::Response& response) {
        // One byte over the limit: 16,777,217 bytes against the 16,777,216 in the message, so a
        // reply just past the edge is refused.
        response.set_content(std::string(DownloadHandlerFile::kMaxBytes + 1, 'x'), "image/png");
    });
    elsewhere.Start();
    const struct {
        const char* path;
        const char* message;
    } cases[] = {
        {"/moved", "Error: HTTP/1.1 302 (a redirect, not followed) / Message: "},
        {"/huge", "Error: the reply is larger than 16777216 bytes / Message: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto target = folder / "cached.png";
        Outcome outcome;
        CrossPromotionNetworks::SendDownloadProtocol(
            elsewhere.Url(c.path), target, 5, [&] { outcome.Succeed(); }, outcome.OnError());
        ASSERT_TRUE(RunUntil([&] { return outcome.done; }));
        EXPECT_FALSE(outcome.succeeded);
        EXPECT_EQ(outcome.reports, 1);
        EXPECT_EQ(outcome.error, AdErrorType::NetworkError);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_FALSE(std::filesystem::exists(target));
    }
}

TEST_F(CrossPromotionNetworksTest, AnalyticsPutsTheParametersAsJson) {
    // The returned protocol must be kept: IsSending tells when the event is finished, and Outcome
    // then holds the error text, empty on success.
    auto event = CrossPromotionNetworks::SendAnalyticsProtocol(
        BaseUrl(), "impression", kSdkKey, "inter-1", "player-1",
        std::map<std::string, std::string>{{"placement", "level end"}}, 5);
    // Each event is awaited before the next is sent, which fixes the order of the recorded
    // requests checked below.
    ASSERT_TRUE(RunUntil([&] { return !event->IsSending(); }));
    EXPECT_EQ(event->Outcome(), "");
    // The short form carries no event name and no fields, so it puts an empty object to the
    // server's root path.
    auto bare = CrossPromotionNetworks::SendAnalyticsProtocol(BaseUrl(), 5);
    ASSERT_TRUE(RunUntil([&] { return !bare->IsSending(); }));
    EXPECT_EQ(bare->Outcome(), "");

    const auto requests = server->Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "PUT");
    EXPECT_EQ(requests[0].path, "/impression");
    EXPECT_EQ(requests[0].contentType, "application/json");
    // The body is compared as text, so key order and spacing must match dump() as well. The common
    // values stay strings in JSON, the screen size included.
    Engine::Json expected = Engine::Json::object();
    for (const auto& [name, value] : CommonParameters("player-1"))
        expected[name] = value;
    expected["ad_id"] = "inter-1";
    expected["params"] = {{"placement", "level end"}};
    EXPECT_EQ(requests[0].body, expected.dump());
    EXPECT_EQ(requests[1].method, "PUT");
    EXPECT_EQ(requests[1].path, "/");
    EXPECT_EQ(requests[1].contentType, "application/json");
    EXPECT_EQ(requests[1].body, "{}");

    auto withoutParams = CrossPromotionNetworks::SendAnalyticsProtocol(
        BaseUrl(), "click", kSdkKey, "inter-1", "p", std::nullopt, 5);
    ASSERT_TRUE(RunUntil([&] { return !withoutParams->IsSending(); }));
    // Without parameters the key is left out altogether, not sent as null or as an empty object.
    EXPECT_EQ(Engine::Json::parse(server->Requests().back().body).count("params"), 0u);

    // The server keeps nothing of a request it refuses.
    const std::size_t kept = server->Requests().size();
    auto refused = CrossPromotionNetworks::SendAnalyticsProtocol(BaseUrl(), "click", "bad",
                                                                 "inter-1", "p", std::nullopt, 5);
    ASSERT_TRUE(RunUntil([&] { return !refused->IsSending(); }));
    // There is no error callback here, so the refusal shows up in Outcome.
    EXPECT_TRUE(refused->Outcome()->starts_with("Error: HTTP/1.1 401")) << *refused->Outcome();
    EXPECT_EQ(server->Requests().size(), kept);
}

TEST_F(CrossPromotionNetworksTest, DebugLogShowsRequestsButNotTheKey) {
    ServerNetwork::SetDebugLog(true);
    const Outcome outcome = Session();
    // Switched off before the assertion, which may leave the test early and would otherwise keep
    // logging on for the tests after it.
    ServerNetwork::SetDebugLog(false);
    ASSERT_TRUE(outcome.succeeded);
    EXPECT_TRUE(log.Contains("CrossPromotion: GET " + BaseUrl() + "/session?device_model="));
    EXPECT_TRUE(log.Contains("banner_placement_ratio"));  // the reply
    // The key travels in the query of this very GET, so each logged line is searched for it, not
    // just the one with the address.
    for (const std::string& line : log.Texts())
        EXPECT_EQ(line.find(kSdkKey), std::string::npos) << line;
}

// The device facts are read once, by the first record, whatever changes after.
TEST_F(CrossPromotionNetworksTest, DeviceFactsAreReadOnce) {
    // This record makes the device facts be read; the system name changed on the next line comes
    // too late for the second record.
    BaseRequestData first("k", "u");
    device->operatingSystem = "Another OS";
    BaseRequestData second("k2", "u2");
    // Positions follow the order of CommonParameters: 1 is the OS version, 7 the key. The key is
    // the second record's own, so the device facts are shared but the identity is not.
    EXPECT_EQ(second.ToDictionary()[1].second, "Test OS 1.0");
    EXPECT_EQ(second.ToDictionary()[7].second, "k2");
    // After this the next record reads the device again and sees the new name.
    BaseRequestData::ForgetDeviceFacts();
    EXPECT_EQ(BaseRequestData("k", "u").ToDictionary()[1].second, "Another OS");
}

TEST(BaseRequestDataTimezone, OffsetIsLocalMinusUtcInMinutesRoundedHalfToEven) {
    // Halves go to the even minute: 90 s is 1.5 and gives 2, 150 s is 2.5 and also gives 2, 210 s
    // is 3.5 and gives 4. Negative offsets mirror this, and 29 s falls short of a half and gives
    // 0.
    const struct {
        long seconds;
        int minutes;
    } cases[] = {{19800, 330}, {-16200, -270}, {0, 0},    {30, 0},    {90, 2},
                 {150, 2},     {210, 4},       {-90, -2}, {-150, -2}, {29, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(OffsetMinutesRoundedHalfToEven(c.seconds), c.minutes) << c.seconds;

    const char* saved = std::getenv("TZ");
    // Copied at once, because setting TZ may invalidate the pointer getenv returned.
    const std::string previous = saved ? saved : "";
    ::setenv("TZ", "<+0530>-5:30", 1);
    ::tzset();
    // Facts read earlier would hide the new zone, so they are dropped first. POSIX writes the
    // offset as what is added to local time to reach UTC, so -5:30 is a zone 5 h 30 min ahead,
    // which is 330 minutes.
    BaseRequestData::ForgetDeviceFacts();
    const auto parameters = BaseRequestData("k", "u").ToDictionary();
    // The zone is put back before the check. A variable that was not set is removed again, since
    // an empty TZ is still a set one.
    if (saved)
        ::setenv("TZ", previous.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
    // Dropped once more, so that later records do not keep the 330 minutes read under the test's
    // zone.
    BaseRequestData::ForgetDeviceFacts();
    EXPECT_EQ(parameters[6],
              (std::pair<std::string, std::string>{"timezone_offset_minutes", "330"}));
}

}  // namespace
