/*
 * Gathers a request body chunk by chunk, stopping the read once a size or time limit is passed.
 */
#include "BodyReader.h"

#include <httplib.h>

namespace LoopbackHttp {

ReadBody ReadBodyWithin(const httplib::ContentReader& content, std::size_t maxBytes,
                        std::chrono::milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    ReadBody read;
    const bool whole = content([&](const char* data, std::size_t length) {
        // Checked before appending, so the result never exceeds the limit; a body of exactly
        // maxBytes passes.
        if (read.bytes.size() + length > maxBytes) {
            read.end = BodyEnd::TooLarge;
            return false;
        }
        read.bytes.append(data, length);
        if (std::chrono::steady_clock::now() > end) {
            read.end = BodyEnd::TooSlow;
            return false;
        }
        return true;
    });
    // The callback names its own reason when it stops; a failure still marked Whole came from the
    // reader itself.
    if (!whole && read.end == BodyEnd::Whole)
        read.end = BodyEnd::Cut;
    return read;
}

}  // namespace LoopbackHttp
