// The reference analytics collector. Serve, with the key in the environment (or --key-file FILE;
// --key K shows in `ps`):
//   export VIREDODEZA_ANALYTICS_KEY=K; analytics-collector --port N --db FILE
// Print what it stored, one JSON line per event:  analytics-collector --db FILE --dump
// To watch the game's events arrive, start the game beside it, in the same shell, with
//   VIREDODEZA_ANALYTICS_URL=http://127.0.0.1:N/events viredodeza
#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>
#include <iostream>

#include "CollectorServer.h"
#include "CollectorStore.h"
#include "platform/SecretSource.h"

namespace {

// The variable the game reads its key from, so one export serves both.
constexpr const char* kKeyVariable = "VIREDODEZA_ANALYTICS_KEY";

int Dump(const AnalyticsCollector::CollectorStore& store) {
    for (const auto& event : store.All())
        std::cout << AnalyticsCollector::DumpLine(event) << '\n';
    return 0;
}

int Serve(AnalyticsCollector::CollectorStore& store, AnalyticsCollector::CollectorOptions options) {
    // Stop signals are taken by sigwait below, so the serving threads must not receive them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    AnalyticsCollector::CollectorServer server(store, std::move(options));
    const int port = server.Start();
    if (port == 0) {
        std::cerr << "analytics-collector: cannot listen on the requested port\n";
        return 1;
    }
    std::cout << "analytics-collector: listening on http://127.0.0.1:" << port << "/" << std::endl;
    int received = 0;
    sigwait(&stopSignals, &received);
    server.Stop();
    std::cout << "analytics-collector: stored " << server.AcceptedCount() << " events, refused "
              << server.RejectedCount() << std::endl;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "Receives the game's analytics events on a loopback port and stores them in SQLite."};
    std::string database;
    bool dump = false;
    AnalyticsCollector::CollectorOptions options;
    int delayMs = 0;
    app.add_option("--db", database, "the SQLite file of stored events")->required();
    app.add_flag("--dump", dump, "print the stored events as JSON lines and exit");
    app.add_option("--port", options.port, "the port to listen on (0: any free port)")
        ->check(CLI::Range(0, 65535));
    std::string key, keyFile;
    app.add_option("--key", key,
                   std::string("the API key the game must send in \"x-api-key\" (shows in `ps`: "
                               "better ") +
                       kKeyVariable + " or --key-file)");
    app.add_option("--key-file", keyFile, "a file whose first line is the API key");
    app.add_option("--delay-ms", delayMs, "hold every reply back this long")
        ->check(CLI::NonNegativeNumber);
    CLI11_PARSE(app, argc, argv);

    if (dump && !std::filesystem::exists(database)) {
        std::cerr << "analytics-collector: " << database << " does not exist\n";
        return 1;
    }
    AnalyticsCollector::CollectorStore store(database);
    if (!store.Ok()) {
        std::cerr << "analytics-collector: " << store.Error() << '\n';
        return 1;
    }
    if (dump)
        return Dump(store);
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
    return Serve(store, std::move(options));
}
