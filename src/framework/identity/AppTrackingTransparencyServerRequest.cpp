/*
 * Posts a JSON packet as one form field and reduces the reply to a single yes or no. Send passes
 * the text of a successful reply to ParseReply, and a failed request or a rejected reply both end
 * as an empty result, which the callback sees as false.
 */
#include "framework/identity/AppTrackingTransparencyServerRequest.h"

#include "platform/Json.h"
#include "platform/WebRequest.h"

namespace Quillo::ATT {

void AppTrackingTransparencyServerRequest::Send(const std::string& id,
                                                const std::string& applicationVersion,
                                                std::function<void(bool)> callback) const {
    Engine::Json packet = Engine::Json::object();
    packet["game_index"] = id;
    packet["game_version"] = applicationVersion;
    auto request = Engine::WebRequest::PostForm(host_ + kConfigPath,
                                                {{"packet_param", Engine::ToJsonText(packet)}});
    // The handler owns the moved callback and uses no member, so this object may be gone when the
    // reply comes.
    request->SetOnComplete([callback = std::move(callback)](Engine::WebRequest& done) {
        const auto result = done.Succeeded() ? ParseReply(done.Text()) : std::nullopt;
        if (callback)
            callback(result && result->return_data.ATT_ENABLE == 1);
    });
    request->Send();
}

std::optional<AppTrackingTransparencyServerRequest::NetworkResult>
AppTrackingTransparencyServerRequest::ParseReply(const std::string& text) {
    const auto json = Engine::ParseJson(text);
    if (!json || !json->is_object())
        return std::nullopt;
    NetworkResult result;
    if (!Engine::ReadField(*json, "return_code", result.return_code))
        return std::nullopt;
    const auto data = json->find("return_data");
    if (data == json->end() || !data->is_object())
        return std::nullopt;
    // Send compares this number with 1 exactly, so a reply carrying 2 parses well and still
    // reports false.
    if (!Engine::ReadField(*data, "ATT_ENABLE", result.return_data.ATT_ENABLE))
        return std::nullopt;
    return result;
}

}  // namespace Quillo::ATT
