/*
 * Turns one command line into one house-ad protocol call and waits for its result. After the
 * options, key and event parameters are checked, the chosen subcommand starts a request whose
 * callbacks fill a shared Answer. A frame loop then runs the world until that answer is complete
 * or the wait runs out, and the exit code follows from it. Events differ: they report through the
 * returned protocol object, which is polled instead. The show subcommand leaves early and hands
 * everything to ShowHouseAd.
 */
#include "app/CrossPromoCommand.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>
#include <optional>

#include "app/CrossPromoShow.h"
#include "crosspromotion/CrossPromotionNetworks.h"
#include "crosspromotion/ServerNetwork.h"
#include "platform/Json.h"
#include "platform/RunFramesUntil.h"
#include "platform/SecretSource.h"
#include "platform/World.h"

namespace App {
namespace {

using namespace Quillo::CrossPromotion;

constexpr int kDone = 0;
// Covers a request that failed or stayed unanswered; usage errors found below return 2 instead.
constexpr int kFailed = 1;

// The parser accepts only these names for --type, and the code below dereferences AdTypeFromName's
// result unchecked, so a name added here must also be known there.
const std::vector<std::string> kTypes = {"banner", "interstitial", "reward"};
// The same name the reference server reads, so one export serves both.
constexpr const char* kKeyVariable = "VIREDODEZA_CROSSPROMO_KEY";

// What the request reported: a text to print on success, or the failure.
struct Answer {
    std::optional<std::string> printed;
    std::optional<std::string> failure;
    // Either field ends the wait, so a callback has to set one of them even when it has no data to
    // show.
    bool Done() const { return printed || failure; }
};

// The callback keeps a reference, so the Answer must outlive the request it is given to.
ErrorCallback Fail(Answer& answer) {
    return [&answer](AdErrorType error, const std::string& message) {
        answer.failure = std::string(ToString(error)) + ": " + message;
    };
}

std::string Pretty(const Engine::Json& json) {
    return Engine::ToJsonText(json, Engine::JsonStyle::Pretty);
}

}  // namespace

int RunCrossPromoCommand(const std::vector<std::string>& arguments, std::ostream& out,
                         std::ostream& err) {
    CLI::App cli{"Send one request of the house-ad protocol and print the reply",
                 "viredodeza crosspromo"};
    cli.require_subcommand(1);
    // Options a subcommand does not know go up to the parent, so --url or --key may stand before
    // or after the subcommand's name.
    cli.fallthrough();
    // The type variable is shared by request and show, so both default to interstitial.
    std::string url, key, user, type = "interstitial", file, logType = "impression", adId;
    std::vector<std::string> params;
    int timeOut = 10;
    bool debug = false;
    cli.add_option("--url", url, "the server's base URL (download: the resource's URL)")
        ->required();
    std::string keyFile;
    cli.add_option(
        "--key", key,
        std::string("the SDK key (shows in `ps`: better ") + kKeyVariable + " or --key-file)");
    cli.add_option("--key-file", keyFile, "a file whose first line is the SDK key");
    cli.add_option("--user", user, "the user id");
    cli.add_option("--timeout", timeOut, "seconds to wait for the reply")
        ->check(CLI::Range(1, 600));
    cli.add_flag("--debug", debug, "log every request and reply (the key stays hidden)");
    cli.add_subcommand("session", "the placement ratios");
    CLI::App* request = cli.add_subcommand("request", "the ads of one type");
    request->add_option("--type", type, "banner, interstitial or reward")
        ->check(CLI::IsMember(kTypes));
    CLI::App* download = cli.add_subcommand("download", "save a resource to a file");
    download->add_option("--out", file, "the file to write")->required();
    CLI::App* event = cli.add_subcommand("event", "send an analytics event");
    event->add_option("--log-type", logType, "the event's path, \"impression\" by default");
    event->add_option("--ad-id", adId, "the ad the event is about");
    event->add_option("--param", params, "an event parameter NAME=VALUE (repeatable)");
    HouseAdShowRequest show;
    CLI::App* showCommand =
        cli.add_subcommand("show", "load a house ad, show it without a window, save the screen");
    showCommand->add_option("--type", type, "banner, interstitial or reward")
        ->check(CLI::IsMember(kTypes));
    showCommand->add_option("--seconds", show.seconds, "seconds on show before the picture")
        ->check(CLI::Range(0.0, 600.0));
    showCommand->add_option("--screenshot", show.screenshot, "the PNG file to write")->required();

    if (const std::optional<int> exit = ParseSubcommandArguments(cli, arguments))
        return *exit;
    std::string keyError;
    // Only a reported error stops the command; when no key is found without an error, an empty one
    // is passed on.
    const std::optional<std::string> resolvedKey =
        Engine::ResolveSecret({key, keyFile, kKeyVariable}, &keyError);
    if (!keyError.empty()) {
        err << "viredodeza crosspromo: " << keyError << '\n';
        return 2;
    }
    key = resolvedKey.value_or("");
    std::map<std::string, std::string> eventParams;
    for (const std::string& param : params) {
        // Only the first equals sign splits, so "a=b=c" gives the name "a" and the value "b=c". A
        // repeated name keeps its last value.
        const std::size_t equals = param.find('=');
        if (equals == std::string::npos) {
            err << "viredodeza crosspromo: --param takes NAME=VALUE, not '" << param << "'\n";
            return 2;
        }
        eventParams[param.substr(0, equals)] = param.substr(equals + 1);
    }

    if (showCommand->parsed()) {
        show.url = url, show.key = key, show.user = user;
        show.type = *AdTypeFromName(type);
        show.timeOut = timeOut;
        show.debug = debug;
        return ShowHouseAd(show, out, err);
    }
    Engine::World world(Engine::Clock::Source::Wall);
    ServerNetwork::SetDebugLog(debug);
    Answer answer;
    // Stays null for every subcommand but event; the wait below uses that to choose between
    // polling the protocol object and polling the answer.
    std::shared_ptr<AnalyticsProtocol> analytics;
    if (cli.got_subcommand("session")) {
        CrossPromotionNetworks::SendSessionProtocol(
            url, key, user, timeOut,
            [&](const AdPlacementRatio& ratio) { answer.printed = Pretty(ToJson(ratio)); },
            Fail(answer));
    } else if (request->parsed()) {
        CrossPromotionNetworks::SendRequestProtocol(
            url, key, user, *AdTypeFromName(type), timeOut,
            [&](const AdInfoTable& ads) {
                // Starts as an object, so a table without ads still prints as an empty object.
                Engine::Json json = Engine::Json::object();
                for (const auto& [placement, info] : ads)
                    json[std::string(ToLowerName(placement))] = ToJson(info);
                answer.printed = Pretty(json);
            },
            Fail(answer));
    } else if (download->parsed()) {
        CrossPromotionNetworks::SendDownloadProtocol(
            url, file, timeOut, [&] { answer.printed = "saved " + file; }, Fail(answer));
    } else if (event->parsed()) {
        analytics = CrossPromotionNetworks::SendAnalyticsProtocol(
            url, logType, key, adId, user,
            eventParams.empty() ? std::nullopt : std::optional(eventParams), timeOut);
    }
    // The frame loop hands the reply back.
    const bool finished = Engine::RunFramesUntil(
        world, [&] { return analytics ? !analytics->IsSending() : answer.Done(); },
        std::chrono::seconds(timeOut + 5));
    // The switch is static and would otherwise stay on for later calls in the same process.
    ServerNetwork::SetDebugLog(false);
    // The outcome is read only once sending has ended; empty text means success, other text is the
    // error.
    if (analytics && finished) {
        if (analytics->Outcome()->empty())
            answer.printed = "sent " + logType;
        else
            answer.failure = "NetworkError: " + *analytics->Outcome();
    }
    // The wait lasts five seconds longer than the request's own limit, 15 for the default 10,
    // leaving the protocol time to report its own timeout first.
    if (!finished)
        answer.failure = "no answer within " + std::to_string(timeOut) + " seconds";
    if (answer.failure) {
        err << "viredodeza crosspromo: " << *answer.failure << '\n';
        return kFailed;
    }
    // A text is present here: the wait finished without a failure, so a callback or the event
    // branch has set it.
    out << *answer.printed << '\n';
    return kDone;
}

// The shared program options have no effect on this command, hence the unnamed parameter.
int RunCrossPromoCommand(const std::vector<std::string>& arguments, ProgramOptions) {
    return RunCrossPromoCommand(arguments, std::cout, std::cerr);
}

}  // namespace App
