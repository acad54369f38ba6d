/*
 * The argument stays unread, so each name gives the same result.
 */
#include "persistence/CommonText.h"

std::string CommonText::GetAttributionTokenFrom(std::string_view /*eventName*/) {
    return {};
}
