#pragma once
#include <gtest/gtest.h>

#include "platform/art/Bitmap.h"

namespace TestSupport {

// Whether a screenshot shows a drawn screen rather than an empty one: opaque everywhere and in
// many colours (sampled every 7 pixels).
::testing::AssertionResult ShowsADrawnScreen(const Engine::Art::Bitmap& shot);

}  // namespace TestSupport
