/*
 * Journals a scripted show and answers it within the call; Hold, or a null callback, leaves it
 * unanswered.
 */
#include "ads/CombinedAdsTestKit.h"

namespace CombinedAdsTests {

void ScriptedProvider::Show(AdType adType, Quillo::Ads::ResultCallback result,
                            Quillo::Ads::FallbackCallback fallback,
                            const Quillo::Ads::AdEventData&) {
    journal_->push_back(name_ + " show");
    // Kept before the answer, so tests can replay a late callback.
    heldResult = result;
    heldFallback = fallback;
    if (answer == Answer::Fallback && fallback)
        fallback();
    else if (answer == Answer::Succeed && result)
        result(true, false, adType);
}

}  // namespace CombinedAdsTests
