/*
 * Reads a trace file back into a list of FileOp values and appends a test's own marks to such a
 * file. The reader loads the whole file and steps from record to record by the lengths each header
 * gives, throwing at the first that is cut short or has the wrong magic. Marks use the clock named
 * in FileOpRecord, so their times compare with those of the traced calls.
 */
#include "FileOpTrace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace PowerCut {

std::vector<FileOp> ReadTrace(const std::filesystem::path& trace) {
    std::ifstream in(trace, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<FileOp> ops;
    std::size_t at = 0;
    while (at < bytes.size()) {
        FileOpRecord record;
        if (bytes.size() - at < sizeof record)
            throw std::runtime_error("the trace ends inside a record");
        // Copied out because a record can start at any byte offset, which need not suit the
        // struct's alignment.
        std::memcpy(&record, bytes.data() + at, sizeof record);
        at += sizeof record;
        // Summed in 64 bits, so two large 32-bit path lengths cannot wrap around.
        const std::uint64_t rest =
            std::uint64_t{record.pathLength} + record.otherPathLength + record.dataLength;
        if (record.magic != VD_FILE_OP_MAGIC || bytes.size() - at < rest)
            throw std::runtime_error("the trace holds something that is not a record");
        FileOp op{static_cast<FileOpKind>(record.kind),
                  record.timeNs,
                  record.fd,
                  record.offset,
                  record.flags,
                  bytes.substr(at, record.pathLength),
                  bytes.substr(at + record.pathLength, record.otherPathLength),
                  bytes.substr(at + record.pathLength + record.otherPathLength, record.dataLength)};
        at += rest;
        ops.push_back(std::move(op));
    }
    return ops;
}

std::int64_t TraceClockNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

void AppendMark(const std::filesystem::path& trace, const std::string& label) {
    FileOpRecord record{VD_FILE_OP_MAGIC, kFileOpMark, TraceClockNow(), -1, 0, 0, 0, 0,
                        label.size()};
    std::string bytes(reinterpret_cast<const char*>(&record), sizeof record);
    bytes += label;
    // One append, as the tracer's own records, so the two never interleave.
    const int fd = ::open(trace.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    // A partial write counts as a failure too, since it leaves an incomplete record.
    const bool whole =
        fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    if (fd >= 0)
        ::close(fd);
    if (!whole)
        throw std::runtime_error("cannot append a mark to " + trace.string());
}

}  // namespace PowerCut
