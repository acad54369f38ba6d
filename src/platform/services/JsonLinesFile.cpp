/*
 * Appends JSON records to a text file, one per line, and reads them back. Append builds the whole
 * line in memory and hands it to one write on a descriptor opened for appending, after checking
 * whether the file ends in a line break. Read goes line by line and counts what does not parse
 * instead of stopping there. No descriptor is held between calls.
 */
#include "platform/services/JsonLinesFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>

namespace Engine {

bool JsonLinesFile::EnsureWritable(std::string* error) const {
    std::error_code code;
    if (file_.has_parent_path())
        std::filesystem::create_directories(file_.parent_path(), code);
    // O_CREAT leaves an empty file behind when there was none, and existing content stays
    // untouched. A folder that could not be created shows up here as a failed open.
    const int fd = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error)
            *error = "cannot open " + file_.string() + ": " + std::strerror(errno);
        return false;
    }
    ::close(fd);
    return true;
}

namespace {

// True when the file holds something and its last byte is not a line break: a torn append.
bool EndsInsideALine(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_size == 0)
        return false;
    // The preset line break is only a placeholder; the result depends on pread having delivered
    // exactly one byte.
    char last = '\n';
    return ::pread(fd, &last, 1, info.st_size - 1) == 1 && last != '\n';
}

}  // namespace

bool JsonLinesFile::Append(const Json& record, std::string* error) const {
    // Opened for reading too, because EndsInsideALine reads the last byte through this descriptor.
    const int fd = ::open(file_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error)
            *error = "cannot open " + file_.string() + ": " + std::strerror(errno);
        return false;
    }
    // A line torn by a crash is closed first, so this record does not glue itself onto it.
    std::string line = EndsInsideALine(fd) ? "\n" : "";
    line += ToJsonText(record);
    line += '\n';
    ssize_t written;
    // Repeats only a write that was interrupted before it wrote anything; a partial write leaves
    // the loop and is reported as a failure.
    do {
        written = ::write(fd, line.data(), line.size());
    } while (written < 0 && errno == EINTR);
    // Kept before close, which may overwrite errno.
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (written != static_cast<ssize_t>(line.size()) || !closed) {
        if (error) {
            *error = "cannot append to " + file_.string() + ": " +
                     (written < 0 ? std::strerror(writeErrno) : "short write");
        }
        return false;
    }
    return true;
}

JsonLinesFile::Contents JsonLinesFile::Read(const std::filesystem::path& file) {
    Contents contents;
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        // An empty line is neither a record nor a torn one.
        if (line.empty())
            continue;
        if (auto record = ParseJson(line))
            contents.records.push_back(std::move(*record));
        else
            ++contents.tornLines;
    }
    return contents;
}

std::string LocalTimestampNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(millis));
    return text;
}

}  // namespace Engine
