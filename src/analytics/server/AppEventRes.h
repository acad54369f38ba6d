#pragma once
#include <optional>
#include <string>

namespace Quillo::Analytics {

// The server's reply, {"status", "error"}. The client goes by the HTTP outcome alone and does not
// read it; the reference collector answers in this shape.
struct AppEventRes {
    static constexpr const char* StatusKey = "status";
    static constexpr const char* ErrorKey = "error";

    std::string Status;
    std::optional<std::string> Error;
};

}  // namespace Quillo::Analytics
