/*
 * Sets up a private PostgreSQL server by running its own command-line tools as child processes,
 * then talks to it through libpq. The constructor finds the tools, prepares the folders, runs
 * initdb and starts the server; the first step to fail leaves its reason in error_ and ends the
 * setup. Failed SQL goes to queryError_ instead, so it does not change what Ok() answers.
 */
#include "support/ScratchPostgres.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/ChildProcess.h"

namespace TestSupport {
namespace {

namespace fs = std::filesystem;

constexpr const char* kServerUser = "postgres";
constexpr const char* kPort = "5432";  // names the socket file; nothing listens on TCP

// The newest PostgreSQL the machine has, as Debian installs it.
std::string BinaryFolder() {
    std::vector<fs::path> found;
    // With an error code, a missing folder gives an empty listing instead of an exception.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/usr/lib/postgresql", error)) {
        if (fs::exists(entry.path() / "bin" / "initdb"))
            found.push_back(entry.path() / "bin");
    }
    if (found.empty())
        return "";
    // Compares versions as numbers: as text, 9 would sort after 16.
    std::sort(found.begin(), found.end(), [](const fs::path& a, const fs::path& b) {
        return std::stoi(a.parent_path().filename().string()) <
               std::stoi(b.parent_path().filename().string());
    });
    return found.back().string();
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

ScratchPostgres::ScratchPostgres() : binaries_(BinaryFolder()) {
    if (binaries_.empty()) {
        error_ = "no PostgreSQL under /usr/lib/postgresql (scripts/packages.txt installs it)";
        return;
    }
    cluster_ = (scratch_ / "cluster").string();
    socketFolder_ = (scratch_ / "socket").string();
    fs::create_directories(socketFolder_);
    // Commands run as the postgres user when the test is root, so that user must own the socket
    // and cluster folders and be able to pass through the scratch folder, which mode 0711 allows
    // without letting it list the contents.
    if (::geteuid() == 0) {
        const passwd* user = ::getpwnam(kServerUser);
        if (!user) {
            error_ = "no \"postgres\" system user to run the server as";
            return;
        }
        ::chmod(scratch_.Path().c_str(), 0711);
        if (::chown(socketFolder_.c_str(), user->pw_uid, user->pw_gid) != 0) {
            error_ = "cannot hand the socket folder to the postgres user";
            return;
        }
        fs::create_directories(cluster_);
        if (::chown(cluster_.c_str(), user->pw_uid, user->pw_gid) != 0) {
            error_ = "cannot hand the cluster folder to the postgres user";
            return;
        }
    }
    if (!Run({binaries_ + "/initdb", "-D", cluster_, "-U", kServerUser, "--auth=trust",
              "--encoding=UTF8", "--no-sync"},
             "initdb") ||
        !Start())
        return;
}

ScratchPostgres::~ScratchPostgres() {
    // running_ is false after a failed start or a completed Crash(), when there is no server to
    // stop.
    if (running_)
        Run({binaries_ + "/pg_ctl", "stop", "-D", cluster_, "-m", "immediate", "-w"},
            "pg_ctl stop");
}

bool ScratchPostgres::Run(const std::vector<std::string>& command, const std::string& what) {
    std::vector<std::string> full;
    if (::geteuid() == 0)
        full = {"/usr/sbin/runuser", "-u", kServerUser, "--"};
    full.insert(full.end(), command.begin(), command.end());
    const fs::path output = scratch_ / "command.log";
    const pid_t pid = SpawnWithoutDisplay(full, output);
    // A pid of -1 means the child never started, so there is nothing to wait for.
    if (pid > 0 && ExitCodeOf(pid) == 0)
        return true;
    error_ = what + " failed: " + ReadAll(output);
    return false;
}

bool ScratchPostgres::Start() {
    // An empty listen_addresses turns TCP off, and -k puts the socket in the scratch folder.
    const std::string options = "-k " + socketFolder_ + " -c listen_addresses= -p " + kPort;
    running_ = Run({binaries_ + "/pg_ctl", "start", "-D", cluster_, "-w", "-l",
                    socketFolder_ + "/server.log", "-o", options},
                   "pg_ctl start");
    return running_;
}

bool ScratchPostgres::Crash() {
    if (!Run({binaries_ + "/pg_ctl", "stop", "-D", cluster_, "-m", "immediate", "-w"},
             "pg_ctl stop"))
        return false;
    // Cleared only after a successful stop; otherwise the destructor tries again.
    running_ = false;
    return true;
}

// The host is an absolute path, which libpq takes as the folder of a Unix socket; the port
// completes the socket's file name.
std::string ScratchPostgres::Uri(const std::string& database) const {
    return "postgresql:///" + database + "?host=" + socketFolder_ + "&port=" + kPort +
           "&user=" + kServerUser;
}

bool ScratchPostgres::CreateDatabase(const std::string& name) {
    std::vector<std::vector<std::string>> rows;
    // CREATE DATABASE needs a connection to an existing database, and initdb makes the one named
    // postgres.
    return Exec("postgres", "CREATE DATABASE \"" + name + "\"", rows);
}

std::vector<std::vector<std::string>> ScratchPostgres::Query(const std::string& database,
                                                             const std::string& sql) {
    std::vector<std::vector<std::string>> rows;
    if (!Exec(database, sql, rows))
        ADD_FAILURE() << sql << ": " << queryError_;
    return rows;
}

bool ScratchPostgres::Exec(const std::string& database, const std::string& sql,
                           std::vector<std::vector<std::string>>& rows) {
    PGconn* connection = PQconnectdb(Uri(database).c_str());
    PGresult* result =
        PQstatus(connection) == CONNECTION_OK ? PQexec(connection, sql.c_str()) : nullptr;
    // For a null result libpq reports a fatal error, so a failed connection takes the same path as
    // failed SQL.
    const ExecStatusType status = PQresultStatus(result);
    const bool done = status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK;
    if (!done) {
        // Copied before PQfinish, which frees the connection and its message.
        queryError_ = PQerrorMessage(connection);
    } else {
        for (int row = 0; row < PQntuples(result); ++row) {
            auto& columns = rows.emplace_back();
            for (int column = 0; column < PQnfields(result); ++column)
                columns.emplace_back(PQgetvalue(result, row, column));
        }
    }
    // Both calls are needed on failure too: PQclear accepts null, and a connection that failed
    // must still be finished.
    PQclear(result);
    PQfinish(connection);
    return done;
}

}  // namespace TestSupport
