#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace Engine {

// A file's bytes mapped read-only into memory: its pages are read from the file as they are
// touched and count as the program's memory only then, and the system may drop them again.
// Meant for large files read in parts, such as fonts; the file must not shrink while mapped.
class MappedFile {
public:
    // Nullopt (and `why`, when given) for a file that cannot be opened or is empty.
    static std::optional<MappedFile> Open(const std::filesystem::path& path,
                                          std::string* why = nullptr);

    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::string_view Bytes() const { return {static_cast<const char*>(data_), size_}; }

private:
    MappedFile(const void* data, std::size_t size) : data_(data), size_(size) {}
    void Unmap();

    const void* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace Engine
