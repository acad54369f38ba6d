#include <gtest/gtest.h>

#include <string>

#include "platform/Json.h"

namespace {

std::string Nested(int depth, const std::string& inner = "") {
    return std::string(static_cast<std::size_t>(depth), '[') + inner +
           std::string(static_cast<std::size_t>(depth), ']');
}

// Deep nesting is refused before a tree is built (copying and freeing one recurse a level a
// call); brackets inside strings are text, not nesting.
TEST(Json, NestingIsBoundedAndOnlyBracketsOutsideStringsCount) {
    const struct {
        std::string text;
        bool parses;
    } cases[] = {
        {Nested(Engine::kMaxJsonDepth), true},
        {Nested(Engine::kMaxJsonDepth + 1), false},
        {"{\"a\":" + Nested(Engine::kMaxJsonDepth - 1) + "}", true},
        {"{\"a\":" + Nested(Engine::kMaxJsonDepth) + "}", false},
        {Nested(1'000'000), false},
        {Nested(3, "\"" + std::string(500, '[') + "\""), true},
        {Nested(3, "\"\\\"" + std::string(500, '{') + "\""), true},       // an escaped quote
        {Nested(3, "\"\\\\\"," + Nested(Engine::kMaxJsonDepth)), false},  // an escaped backslash
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        std::string error;
        EXPECT_EQ(Engine::ParseJson(c.text, &error).has_value(), c.parses) << error;
        if (!c.parses) {
            EXPECT_EQ(error, "nested deeper than 64 levels");
        }
    }
}

}  // namespace
