#pragma once
#include <filesystem>
#include <string>

#include "platform/Json.h"

namespace Engine {

// An append-only file of JSON records, one compact record per line. Each record is written with
// a single append, so a crash leaves at most the last line unfinished and never touches earlier
// lines.
class JsonLinesFile {
public:
    explicit JsonLinesFile(std::filesystem::path file) : file_(std::move(file)) {}

    // Creates the folder when missing; false (with the reason in `error`) when it cannot.
    bool EnsureWritable(std::string* error = nullptr) const;
    // False (and `error` set) when the line could not be written completely.
    bool Append(const Json& record, std::string* error = nullptr) const;

    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
};

// The local date and time of now as "yyyy-MM-ddTHH:mm:ss.fff", the stamp of a logged record.
std::string LocalTimestampNow();

}  // namespace Engine
