/*
 * Gets a house ad's picture ready in two requests: one for the server's table of ads, one for the
 * picture itself. Load checks the answer with ProblemOf, downloads the picture to the kind's file,
 * and lets ReadPicture decode it and register it as a sprite. A failure at one step goes to the
 * error callback and ends the chain. Nothing is kept here between loads; the closures carry what
 * the next step needs, and the results live in the resource folder and the shared sprite library.
 */
#include "crosspromotion/desktop/CreativeLoader.h"

#include <cstdio>
#include <system_error>
#include <utility>

#include "crosspromotion/CrossPromotionNetworks.h"
#include "platform/Paths.h"
#include "platform/art/PngRead.h"
#include "platform/art/SpriteLibrary.h"

namespace Quillo::CrossPromotion {
namespace {

std::string KindName(AdType kind) {
    return std::string(ToLowerName(kind));
}

// Why the ad of the reply cannot be made ready here; empty when it can.
std::optional<std::pair<AdErrorType, std::string>> ProblemOf(AdType kind, const AdInfo* ad) {
    // The order matters: the checks below read the ad, and a missing URL is reported before an
    // unsuitable type.
    if (!ad)
        return std::pair{AdErrorType::NoAdData, "The server has no " + KindName(kind) + " ad."};
    if (ad->ResourceUrl.empty()) {
        return std::pair{AdErrorType::NoAdResource,
                         "The " + KindName(kind) + " ad \"" + ad->Id + "\" has no resource."};
    }
    // An unknown type, None, is refused here too; its empty name selects the other wording.
    if (ad->ResourceType != AdResourceType::Image) {
        const std::string_view type = ToLowerName(ad->ResourceType);
        return std::pair{AdErrorType::NotSupportResource,
                         "The " + KindName(kind) + " ad \"" + ad->Id + "\" " +
                             (type.empty() ? std::string("has a resource of no known type")
                                           : "is a " + std::string(type) + " ad") +
                             "; the desktop shows pictures only."};
    }
    return std::nullopt;
}

void ReadPicture(const HouseAdServerAccess& server, AdType kind, const AdInfo& ad,
                 const CreativeLoader::Done& onDone, const ErrorCallback& onError) {
    std::string why;
    // Reading and decoding share the same reason text; decoding is skipped when the file could not
    // be read, so the message tells of the step that failed.
    const auto bytes = Engine::ReadFileText(CreativeLoader::ResourceFile(server, kind), &why);
    auto picture = bytes ? Engine::Art::DecodePng(*bytes, &why) : std::nullopt;
    if (!picture) {
        if (onError) {
            onError(AdErrorType::ResourceNotPrepared, "The picture of the " + KindName(kind) +
                                                          " ad \"" + ad.Id +
                                                          "\" cannot be shown: " + why);
        }
        return;
    }
    const std::string sprite = CreativeLoader::SpriteName(kind, *bytes);
    Engine::Art::SpriteLibrary& sprites = Engine::Art::SpriteLibrary::Shared();
    // The name comes from the picture's bytes, so a sprite already registered under it is reused
    // and the new decode is dropped.
    if (!sprites.Has(sprite)) {
        // The bitmap sits behind a shared pointer, so copies of the closure share one picture.
        sprites.Register(
            sprite, [shared = std::make_shared<const Engine::Art::Bitmap>(std::move(*picture))] {
                return Engine::Art::Sprite{*shared, {}};
            });
    }
    if (onDone)
        onDone({ad, sprite});
}

}  // namespace

std::string CreativeLoader::SpriteName(AdType kind, std::string_view pictureBytes) {
    // Sixteen hex digits and the closing NUL.
    char digest[17];
    // std::hash need only agree with itself within one run of the program, so these names must not
    // be stored for a later run.
    std::snprintf(digest, sizeof digest, "%016llx",
                  static_cast<unsigned long long>(std::hash<std::string_view>{}(pictureBytes)));
    return "HouseAd_" + KindName(kind) + "_" + digest;
}

std::filesystem::path CreativeLoader::ResourceFile(const HouseAdServerAccess& server, AdType kind) {
    // For example "interstitial.resource"; a later download of the same kind goes to the same
    // path.
    return server.resourceFolder / (KindName(kind) + ".resource");
}

void CreativeLoader::Load(const HouseAdServerAccess& server, AdType kind, Done onDone,
                          ErrorCallback onError) {
    // The closures hold copies of the server access and callbacks, because the answers come after
    // Load has returned.
    CrossPromotionNetworks::SendRequestProtocol(
        server.baseUrl, server.key, server.userId, kind, server.timeOutSeconds,
        [server, kind, onDone, onError](const AdInfoTable& ads) {
            const auto found = ads.find(kind);
            // This points into the reply's table, so the download's closure below takes a copy of
            // the ad instead of the pointer.
            const AdInfo* ad = found == ads.end() ? nullptr : &found->second;
            if (const auto problem = ProblemOf(kind, ad)) {
                if (onError)
                    onError(problem->first, problem->second);
                return;
            }
            // A folder that cannot be made shows as the download's saving failure.
            std::error_code ignored;
            std::filesystem::create_directories(server.resourceFolder, ignored);
            CrossPromotionNetworks::SendDownloadProtocol(
                ad->ResourceUrl, ResourceFile(server, kind), server.timeOutSeconds,
                [server, kind, ad = *ad, onDone, onError] {
                    ReadPicture(server, kind, ad, onDone, onError);
                },
                onError);
        },
        onError);
}

}  // namespace Quillo::CrossPromotion
