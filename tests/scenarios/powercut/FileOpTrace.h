#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "FileOpRecord.h"

namespace PowerCut {

// One traced call, as FileOpTracer.c recorded it.
struct FileOp {
    FileOpKind kind;
    std::int64_t timeNs;
    std::int64_t fd;
    std::int64_t offset;  // a write's position, a truncation's length
    std::int64_t flags;   // an open's flags
    std::string path;
    std::string otherPath;  // a rename's new name
    std::string data;       // a write's bytes, a mark's label
};

// Every record of the trace; throws std::runtime_error on a record cut short or not a record.
std::vector<FileOp> ReadTrace(const std::filesystem::path& trace);

// Appends a mark labelled `label` to the trace, stamped now on the tracer's clock. A mark written
// after the traced program answered lands after every call the program made before answering.
void AppendMark(const std::filesystem::path& trace, const std::string& label);

// The tracer's clock.
std::int64_t TraceClockNow();

}  // namespace PowerCut
