#pragma once
#include <functional>
#include <optional>
#include <string>

namespace Quillo::ATT {

// Asks the maker's configuration endpoint whether the consent prompt is switched on for a game.
class AppTrackingTransparencyServerRequest {
public:
    static constexpr const char* kConfigPath = "/integration-backend/Api/CommonConfig.php";

    struct NetworkResultData {
        int ATT_ENABLE = 0;
    };
    struct NetworkResult {
        int return_code = 0;
        NetworkResultData return_data;
    };

    // `host`: scheme and host of the endpoint, "https://config.example.org".
    explicit AppTrackingTransparencyServerRequest(std::string host) : host_(std::move(host)) {}

    // Posts the form field "packet_param" = {"game_index": id, "game_version": version}; the
    // callback gets true only when the reply's return_data.ATT_ENABLE is 1, false for anything
    // else (a failed request, a reply that is not a result).
    void Send(const std::string& id, const std::string& applicationVersion,
              std::function<void(bool enabled)> callback) const;

    // The reply as a result; nothing when it is not one.
    static std::optional<NetworkResult> ParseReply(const std::string& text);

private:
    std::string host_;
};

}  // namespace Quillo::ATT
