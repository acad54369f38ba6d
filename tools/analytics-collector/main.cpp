// The reference analytics collector. Serve, with the key in the environment (or --key-file FILE;
// --key K shows in `ps`):
//   export VIREDODEZA_ANALYTICS_KEY=K
//   analytics-collector --port N --db FILE                   (into SQLite)
//   analytics-collector --port N --store postgresql://...    (into PostgreSQL)
// Print what it stored, one JSON line per event:  analytics-collector --db FILE --dump
// To watch the game's events arrive, start the game beside it, in the same shell, with
//   VIREDODEZA_ANALYTICS_URL=http://127.0.0.1:N/events viredodeza
// docs/collector.md tells how to run several behind a load balancer.
#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>
#include <iostream>

#include "CollectorServer.h"
#include "OpenEventStore.h"
#include "platform/SecretSource.h"

namespace {

// The variable the game reads its key from, so one export serves both.
constexpr const char* kKeyVariable = "VIREDODEZA_ANALYTICS_KEY";

int Dump(const AnalyticsCollector::EventStore& store) {
    for (const auto& event : store.All())
        std::cout << AnalyticsCollector::DumpLine(event) << '\n';
    return 0;
}

int Serve(AnalyticsCollector::EventStore& store, AnalyticsCollector::CollectorOptions options) {
    // Stop signals are taken by sigwait below, so the serving threads must not receive them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const std::string host = options.host;
    AnalyticsCollector::CollectorServer server(store, std::move(options));
    const int port = server.Start();
    if (port == 0) {
        std::cerr << "analytics-collector: cannot listen on the requested port\n";
        return 1;
    }
    std::cout << "analytics-collector: listening on http://" << host << ":" << port << "/"
              << std::endl;
    int received = 0;
    sigwait(&stopSignals, &received);
    // Stops taking connections and answers the requests under way before the store closes.
    server.Stop();
    std::cout << "analytics-collector: stored " << server.AcceptedCount() << " events, "
              << server.RepeatCount() << " repeats, refused " << server.RejectedCount()
              << std::endl;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "Receives the game's analytics events over HTTP and stores each event id once, in SQLite "
        "or PostgreSQL. GET /health answers 200 while the store answers."};
    std::string database;
    std::string storeUri;
    bool dump = false;
    AnalyticsCollector::CollectorOptions options;
    int delayMs = 0;
    int bodySeconds = 10;
    CLI::Option* db = app.add_option("--db", database, "the SQLite file of stored events");
    app.add_option("--store", storeUri,
                   "a PostgreSQL database instead: postgresql://USER@HOST:PORT/DATABASE")
        ->excludes(db);
    app.add_flag("--dump", dump, "print the stored events as JSON lines and exit");
    app.add_option("--host", options.host, "the address to listen on")->capture_default_str();
    app.add_option("--port", options.port, "the port to listen on (0: any free port)")
        ->check(CLI::Range(0, 65535));
    std::string key, keyFile;
    app.add_option("--key", key,
                   std::string("the API key the game must send in \"x-api-key\" (shows in `ps`: "
                               "better ") +
                       kKeyVariable + " or --key-file)");
    app.add_option("--key-file", keyFile, "a file whose first line is the API key");
    app.add_option("--body-seconds", bodySeconds,
                   "drop a connection whose body has not all arrived this long after its headers")
        ->check(CLI::Range(1, 3600))
        ->capture_default_str();
    app.add_option("--delay-ms", delayMs, "hold every reply back this long")
        ->check(CLI::NonNegativeNumber);
    CLI11_PARSE(app, argc, argv);

    if (database.empty() && storeUri.empty()) {
        std::cerr << "analytics-collector: --db FILE or --store postgresql://... is required\n";
        return 2;
    }
    if (dump && !database.empty() && !std::filesystem::exists(database)) {
        std::cerr << "analytics-collector: " << database << " does not exist\n";
        return 1;
    }
    const auto store = AnalyticsCollector::OpenEventStore(storeUri.empty() ? database : storeUri);
    if (!store->Ok()) {
        std::cerr << "analytics-collector: " << store->Error() << '\n';
        return 1;
    }
    if (dump)
        return Dump(*store);
    std::string keyError;
    const std::optional<std::string> resolved =
        Engine::ResolveSecret({key, keyFile, kKeyVariable}, &keyError);
    if (!resolved) {
        std::cerr << "analytics-collector: "
                  << (keyError.empty() ? std::string("no API key to serve with: set ") +
                                             kKeyVariable + ", or give --key-file or --key"
                                       : keyError)
                  << '\n';
        return 2;
    }
    options.apiKey = *resolved;
    options.replyDelay = std::chrono::milliseconds(delayMs);
    options.bodyDeadline = std::chrono::seconds(bodySeconds);
    return Serve(*store, std::move(options));
}
