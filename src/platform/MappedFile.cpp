/*
 * Opens a regular, non-empty file, maps it whole and closes the descriptor, which leaves a
 * MappedFile as sole owner of the mapping. Moves hand the mapping on, and the destructor releases
 * it.
 */
#include "platform/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

namespace Engine {

std::optional<MappedFile> MappedFile::Open(const std::filesystem::path& path, std::string* why) {
    const auto fail = [&](const std::string& reason) -> std::optional<MappedFile> {
        if (why)
            *why = path.string() + ": " + reason;
        return std::nullopt;
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return fail(std::strerror(errno));
    struct stat status {};
    // A directory can also be opened read-only, so the file type is checked too.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return fail("not a readable file");
    }
    // mmap refuses a length of zero.
    if (status.st_size <= 0) {
        ::close(fd);
        return fail("empty");
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    void* data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    // Saved before close, which may overwrite errno.
    const int mapError = errno;
    ::close(fd);  // the mapping keeps the file
    if (data == MAP_FAILED)
        return fail(std::strerror(mapError));
    return MappedFile(data, size);
}

// The source is left null with size 0, so its destructor unmaps nothing.
MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    // Without this check a self-move would unmap the very bytes it should keep.
    if (this != &other) {
        Unmap();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

MappedFile::~MappedFile() {
    Unmap();
}

void MappedFile::Unmap() {
    if (data_)
        ::munmap(const_cast<void*>(data_), size_);
    data_ = nullptr;
    size_ = 0;
}

}  // namespace Engine
