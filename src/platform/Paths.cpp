#include "platform/Paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

namespace Engine {
namespace fs = std::filesystem;
namespace {

fs::path& AssetFolder() {
    static fs::path folder = Paths::DefaultAssetData();
    return folder;
}

fs::path& PersistentFolder() {
    static fs::path folder;
    return folder;
}

}  // namespace

const fs::path& Paths::AssetData() {
    return AssetFolder();
}

const fs::path& Paths::PersistentData() {
    if (PersistentFolder().empty())
        SetPersistentData(DefaultPersistentData());
    return PersistentFolder();
}

void Paths::SetAssetData(fs::path folder) {
    AssetFolder() = std::move(folder);
}

void Paths::SetPersistentData(fs::path folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    PersistentFolder() = std::move(folder);
}

fs::path Paths::DefaultPersistentData() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return fs::path(xdg) / "viredodeza";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/viredodeza";
    return fs::current_path() / "viredodeza-data";
}

fs::path Paths::DefaultAssetData() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        for (const fs::path& candidate :
             {executable.parent_path() / "assets",
              executable.parent_path().parent_path() / "assets",
              executable.parent_path().parent_path() / "share/viredodeza/assets"}) {
            if (fs::is_directory(candidate, error))
                return candidate;
        }
    }
    return fs::current_path() / "assets";
}

std::optional<std::string> ReadFileText(const fs::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error)
            *error = "cannot open " + path.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream contents;
    contents << in.rdbuf();
    if (in.bad()) {
        if (error)
            *error = "cannot read " + path.string();
        return std::nullopt;
    }
    return contents.str();
}

bool WriteFileAtomic(const fs::path& path, std::string_view contents, std::string* error) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    // ".name.tmp-pid-random", appended piece by piece (GCC 12 at -O3 warns, wrongly, of an
    // overlap in the insert that "." + name makes).
    std::string hidden = ".";
    hidden += path.filename().string();
    hidden += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}());
    const std::string temporary = (folder / hidden).string();
    auto fail = [&](const std::string& what) {
        if (error)
            *error = what + " " + path.string() + ": " + std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    };
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return fail("cannot create a temporary file for");
    std::size_t written = 0;
    while (written < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            return fail("cannot write");
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        ::close(fd);
        return fail("cannot flush");
    }
    if (::close(fd) != 0)
        return fail("cannot close");
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        return fail("cannot replace");
    return true;
}

std::filesystem::path Resources::PathOf(const std::string& name) {
    return Paths::AssetData() / "Resources" / (name + ".json");
}

std::optional<std::string> Resources::LoadText(const std::string& name) {
    return ReadFileText(PathOf(name));
}

}  // namespace Engine
