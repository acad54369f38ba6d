#pragma once
#include <memory>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace TestSupport {

// A throwaway PostgreSQL server for one test: a cluster made by initdb in a scratch folder,
// listening only on a Unix socket inside it, stopped and removed at the end. Run as root (as CI
// does), it runs as the "postgres" system user, since PostgreSQL refuses root.
class ScratchPostgres {
public:
    // Makes and starts the cluster; Ok() tells whether it runs, Error() why not.
    ScratchPostgres();
    ~ScratchPostgres();
    ScratchPostgres(const ScratchPostgres&) = delete;
    ScratchPostgres& operator=(const ScratchPostgres&) = delete;

    bool Ok() const { return error_.empty(); }
    // Why it does not run, or why the last database or query failed.
    const std::string& Error() const { return error_.empty() ? queryError_ : error_; }

    // The connection URI of `database` on this server.
    std::string Uri(const std::string& database) const;
    // False (and Error() says why) when it could not be created.
    bool CreateDatabase(const std::string& name);
    // The rows of `sql` on `database`, each a list of its columns as text ("" for NULL); an
    // error fails the calling test and gives no rows.
    std::vector<std::vector<std::string>> Query(const std::string& database,
                                                const std::string& sql);

    // Stops the server as a crash would (no checkpoint): the next Start() recovers from its log.
    bool Crash();
    bool Start();

private:
    bool Run(const std::vector<std::string>& command, const std::string& what);
    bool Exec(const std::string& database, const std::string& sql,
              std::vector<std::vector<std::string>>& rows);
    std::string binaries_;
    TempDir scratch_;
    std::string cluster_;
    std::string socketFolder_;
    std::string error_;
    std::string queryError_;
    bool running_ = false;
};

}  // namespace TestSupport
