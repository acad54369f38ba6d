/*
 * Holds one flag that Request raises and Take lowers, so repeated requests yield one celebration.
 */
#include "screens/packmap/PackCelebration.h"

namespace PackCelebration {
namespace {

bool requested = false;

}  // namespace

void Request() {
    requested = true;
}

bool Take() {
    const bool wasRequested = requested;
    requested = false;
    return wasRequested;
}

}  // namespace PackCelebration
