// The reference house-ad server.
//   VIREDODEZA_CROSSPROMO_KEY=K crosspromotion-server --catalog FILE [--port N]
// (or --key-file FILE; --key K shows in `ps`). Try it by hand beside it, in the same shell, with
//   viredodeza crosspromo session --url http://127.0.0.1:N --user me
// Every analytics event it accepts is printed as one JSON line, without the key.
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>
#include <mutex>

#include "AdCatalog.h"
#include "CrossPromotionServer.h"
#include "platform/SecretSource.h"

namespace {

constexpr const char* kKeyVariable = "VIREDODEZA_CROSSPROMO_KEY";

int Serve(CrossPromotionServer::AdCatalog catalog, CrossPromotionServer::ServerOptions options) {
    // Stop signals are taken by sigwait below, so the serving threads must not receive them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    CrossPromotionServer::Server server(std::move(catalog), std::move(options));
    std::mutex output;
    server.SetOnEvent([&output](const std::string& logType, const std::string& body) {
        // The SDK key stays out of the log.
        nlohmann::ordered_json event = nlohmann::ordered_json::parse(body);
        event.erase("key");
        std::lock_guard lock(output);
        std::cout << nlohmann::ordered_json{{"log_type", logType}, {"event", event}}.dump()
                  << std::endl;
    });
    if (server.Start() == 0) {
        std::cerr << "crosspromotion-server: cannot listen on the requested port\n";
        return 1;
    }
    std::cout << "crosspromotion-server: listening on " << server.BaseUrl() << "/" << std::endl;
    int received = 0;
    sigwait(&stopSignals, &received);
    server.Stop();
    std::cout << "crosspromotion-server: answered " << server.Requests().size() << " requests"
              << std::endl;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Serves house ads from a JSON catalog on a loopback port."};
    std::string catalogFile;
    CrossPromotionServer::ServerOptions options;
    std::string fixedReply;
    app.add_option("--catalog", catalogFile, "the JSON catalog of ads")->required();
    std::string key, keyFile;
    app.add_option("--key", key,
                   std::string("the SDK key clients must send (shows in `ps`: better ") +
                       kKeyVariable + " or --key-file)");
    app.add_option("--key-file", keyFile, "a file whose first line is the SDK key");
    app.add_option("--port", options.port, "the port to listen on (0: any free port)")
        ->check(CLI::Range(0, 65535));
    CLI::Option* fixed = app.add_option(
        "--fixed-reply", fixedReply,
        "answer every session and ad request with this text (\"\" for an empty reply)");
    CLI11_PARSE(app, argc, argv);

    std::string keyError;
    const std::optional<std::string> resolved =
        Engine::ResolveSecret({key, keyFile, kKeyVariable}, &keyError);
    if (!resolved) {
        std::cerr << "crosspromotion-server: "
                  << (keyError.empty() ? std::string("no SDK key: set ") + kKeyVariable +
                                             ", or give --key-file or --key"
                                       : keyError)
                  << '\n';
        return 2;
    }
    options.key = *resolved;
    if (fixed->count() > 0)
        options.fixedReply = fixedReply;
    std::string error;
    std::optional<CrossPromotionServer::AdCatalog> catalog =
        CrossPromotionServer::AdCatalog::Load(catalogFile, &error);
    if (!catalog) {
        std::cerr << "crosspromotion-server: " << error << '\n';
        return 1;
    }
    return Serve(std::move(*catalog), std::move(options));
}
