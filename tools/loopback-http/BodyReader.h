#pragma once
#include <chrono>
#include <cstddef>
#include <string>

namespace httplib {
class ContentReader;
}

namespace LoopbackHttp {

enum class BodyEnd {
    Whole,
    TooLarge,  // more than the limit was sent
    TooSlow,   // the whole body had not arrived by the deadline
    Cut,       // the client went away, or fell silent longer than the read time-out
};

struct ReadBody {
    BodyEnd end = BodyEnd::Whole;
    std::string bytes;  // what arrived (all of it when Whole)
};

// Reads a request body through a handler's content reader: at most `maxBytes`, and all of it
// within `deadline` of the call. The read time-out alone bounds only the pause between two
// bytes, so a client trickling one byte a second would hold a worker for as long as it liked.
ReadBody ReadBodyWithin(const httplib::ContentReader& content, std::size_t maxBytes,
                        std::chrono::milliseconds deadline);

}  // namespace LoopbackHttp
