/*
 * Both methods invoke the callback before they return, and skip an empty std::function, since
 * calling one throws std::bad_function_call.
 */
#include "framework/identity/AppTrackingTransparency.h"

namespace Quillo::ATT {

void MockUpAppTrackingTransparencyManager::Initialize(Callback callback) {
    if (callback)
        callback();
}

void MockUpAppTrackingTransparencyManager::Request(Callback callback) {
    if (callback)
        callback();
}

}  // namespace Quillo::ATT
