#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "crosspromotion/CrossPromotionProtocols.h"
#include "crosspromotion/CrossPromotionReplies.h"
#include "crosspromotion/CrossPromotionTypes.h"

namespace Quillo::CrossPromotion {

// Where the house ads come from and who asks for them.
struct HouseAdServerAccess {
    std::string baseUrl;
    std::string key;
    std::string userId;
    int timeOutSeconds = 10;
    // The downloaded pictures, one file a kind.
    std::filesystem::path resourceFolder;
};

// A house ad ready to show: the server's ad and its picture, a sprite of the shared library.
struct LoadedCreative {
    AdInfo ad;
    std::string sprite;
};

// Makes one kind of house ad ready: asks the server for its ad, downloads the ad's picture and
// reads it. Each load ends in exactly one outcome, raised from the frame loop: the creative, or
// the protocol's failure, or one of its own (an answer with no ad of the kind: NoAdData; an ad
// without a resource: NoAdResource; a video: NotSupportResource, the desktop shows pictures
// only; a download that is no picture we can draw: ResourceNotPrepared).
class CreativeLoader {
public:
    using Done = std::function<void(const LoadedCreative&)>;

    static void Load(const HouseAdServerAccess& server, AdType kind, Done onDone,
                     ErrorCallback onError);

    // "HouseAd_interstitial_<digest of the file>": the sprite a kind's picture is kept as. Painters
    // keep what they drew of a sprite by its name, so a new picture gets a new name, and the
    // same picture downloaded again keeps its own.
    static std::string SpriteName(AdType kind, std::string_view pictureBytes);
    // The file a kind's picture is downloaded to. Named by us, never by the server.
    static std::filesystem::path ResourceFile(const HouseAdServerAccess& server, AdType kind);
};

}  // namespace Quillo::CrossPromotion
