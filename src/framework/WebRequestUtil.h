/*
 * Gives callers one success test for web requests, answered by the request itself.
 */
#pragma once
#include "platform/WebRequest.h"

namespace Quillo::Util {

class WebRequestUtil {
public:
    static bool IsWebRequestSuccess(const Engine::WebRequest& request) {
        return request.Succeeded();
    }
};

}  // namespace Quillo::Util
