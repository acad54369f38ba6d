#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Json.h"

namespace Engine {

// An append-only file of JSON records, one compact record per line. Each record is written with
// a single append, so a crash leaves at most the last line unfinished and never touches earlier
// lines; the next append starts on a fresh line, and Read skips such torn lines. Appends are not
// flushed one by one: a power cut may lose the last records, never the ones before them.
class JsonLinesFile {
public:
    explicit JsonLinesFile(std::filesystem::path file) : file_(std::move(file)) {}

    // Creates the folder when missing; false (with the reason in `error`) when it cannot.
    bool EnsureWritable(std::string* error = nullptr) const;
    // False (and `error` set) when the line could not be written completely.
    bool Append(const Json& record, std::string* error = nullptr) const;

    const std::filesystem::path& File() const { return file_; }

    struct Contents {
        std::vector<Json> records;
        int tornLines = 0;  // lines that are not whole JSON, left by a crash mid-append
    };
    static Contents Read(const std::filesystem::path& file);

private:
    std::filesystem::path file_;
};

// The local date and time of now as "yyyy-MM-ddTHH:mm:ss.fff", the stamp of a logged record.
std::string LocalTimestampNow();

}  // namespace Engine
