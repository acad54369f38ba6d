/*
 * Runs the desktop SDK through a whole ad without a window: load, show, let time pass, take the
 * picture. Frames of a virtual-time world drive it, and the SDK's events for the requested type
 * tell of a failed load or of a fallback to another provider. Each stage starts only if the one
 * before succeeded; otherwise a message goes to the error stream and the result is 1. The download
 * folder is declared before the SDK, so it is removed after the SDK is gone.
 */
#include "app/CrossPromoShow.h"

#include <stdlib.h>

#include <chrono>
#include <optional>
#include <ostream>

#include "app/HeadlessScreen.h"
#include "crosspromotion/CrossPromotionCallbacks.h"
#include "crosspromotion/desktop/DesktopCrossPromotionSdk.h"
#include "framework/identity/UserInformation.h"
#include "platform/RunFramesUntil.h"

namespace App {
namespace {

using namespace Quillo::CrossPromotion;

// A fresh folder for the one creative this command downloads, removed with it at the end.
class DownloadFolder {
public:
    DownloadFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "viredodeza-house-ad-XXXXXX").string();
        // mkdtemp replaces the six X in place and creates the folder, hence the writable buffer.
        // On failure path_ stays empty, which callers test.
        if (::mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~DownloadFolder() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the folder while the other object still names it.
    DownloadFolder(const DownloadFolder&) = delete;
    DownloadFolder& operator=(const DownloadFolder&) = delete;
    // Empty when no folder could be made.
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace

int ShowHouseAd(const HouseAdShowRequest& request, std::ostream& out, std::ostream& err) {
    Engine::World world;  // virtual time: the ad counts down in frames of 1/60 s
    std::string error;
    const auto screen = AttachHeadlessScreen(world, error);
    if (!screen) {
        err << "viredodeza crosspromo: " << error << '\n';
        return 1;
    }
    const DownloadFolder downloads;
    if (downloads.Path().empty()) {
        err << "viredodeza crosspromo: cannot make a temporary folder for the download\n";
        return 1;
    }
    DesktopCrossPromotionSdk sdk({request.url, request.timeOut, downloads.Path(), 96});
    std::optional<std::string> failure;
    AdKindCallbacks& events = CrossPromotionCallbacks::Of(request.type);
    // Subscribed before Initialize and Load, so that a failure raised inside those calls is caught
    // as well as one from a later frame.
    Engine::EventSubscription<AdErrorType, const std::string&> failed{
        events.OnLoadFailedEvent, [&](AdErrorType type, const std::string& message) {
            failure = std::string(ToString(type)) + ": " + message;
        }};
    const Quillo::UserId::UserInformation user{request.user, ""};
    sdk.Initialize(request.key, request.debug, user);
    sdk.Load(request.type);
    // Ends on a loaded ad or a reported failure, whichever is first. The limit is five seconds
    // above the request's own time-out, 15 for the default 10, to let the SDK report first.
    if (!Engine::RunFramesUntil(
            world, [&] { return sdk.IsLoaded(request.type) || failure; },
            std::chrono::seconds(request.timeOut + 5)))
        failure = "no answer within " + std::to_string(request.timeOut) + " seconds";
    if (failure) {
        err << "viredodeza crosspromo: " << *failure << '\n';
        return 1;
    }
    // Copied before Show, so the closing message does not depend on what the SDK still holds for
    // this type afterwards.
    const std::string adId = sdk.AdOf(request.type)->Id;
    bool fellBack = false;
    Engine::EventSubscription<> fallback{events.OnFallbackEvent, [&] { fellBack = true; }};
    sdk.Show(request.type);
    // Frame by frame with pauses, so the impression event is on its way before the picture.
    int framesLeft = HeadlessFrames(request.seconds);
    // The frame count ends this wait, and the 24 hours are merely a bound too large to matter.
    // With framesLeft at 60 the condition is false 60 times and true on the next call.
    Engine::RunFramesUntil(
        world, [&] { return framesLeft-- <= 0; }, std::chrono::hours(24));
    // Checked after the frames, so a fallback during the show counts too. No picture is written
    // then, as it would not show the house ad.
    if (fellBack) {
        err << "viredodeza crosspromo: the SDK left the place to another provider (the "
               "session's placement ratio)\n";
        return 1;
    }
    if (!SaveScreenshot(*screen, world, request.screenshot, error)) {
        err << "viredodeza crosspromo: " << error << '\n';
        return 1;
    }
    out << "showed the " << ToLowerName(request.type) << " ad \"" << adId << "\" for "
        << request.seconds << " s; the screen is in " << request.screenshot.string() << '\n';
    return 0;
}

}  // namespace App
