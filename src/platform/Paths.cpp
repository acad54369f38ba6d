/*
 * Finds the program's data folders, reads text files within a size limit and replaces files so
 * that a crash leaves either the old or the new content. The two folders live in function-local
 * statics and take their defaults on first use, which a setter can replace. A write goes from
 * ReplaceableTarget to a temporary file beside the target, then through Append to Commit, which
 * flushes, closes, renames and syncs the folder in that order. Failures come back as an empty
 * optional or false, with the reason as text where the caller can ask for it.
 */
#include "platform/Paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <random>
#include <sstream>
#include <utility>

namespace Engine {
namespace fs = std::filesystem;
namespace {

// Built on the first call, so initialisers of other statics may ask for the folder in any order.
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
    // Empty means no folder was chosen yet. A folder set before the first read therefore keeps the
    // default one from being created.
    if (PersistentFolder().empty())
        SetPersistentData(DefaultPersistentData());
    return PersistentFolder();
}

void Paths::SetAssetData(fs::path folder) {
    AssetFolder() = std::move(folder);
}

void Paths::SetPersistentData(fs::path folder) {
    std::error_code ignored;
    // A failure is not reported here: the folder is kept anyway, and the error shows when a file
    // in it is opened.
    fs::create_directories(folder, ignored);
    PersistentFolder() = std::move(folder);
}

fs::path Paths::DefaultPersistentData() {
    // A variable that is set but empty counts as unset; otherwise the result would be the relative
    // path "viredodeza", which changes with the working directory.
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
        // Installed (/usr/games/viredodeza with /usr/share/games/viredodeza), then the build
        // tree (build/viredodeza beside the source tree's assets/).
        for (const fs::path& candidate :
             {executable.parent_path().parent_path() / "share/games/viredodeza",
              executable.parent_path() / "assets",
              executable.parent_path().parent_path() / "assets"}) {
            // Passing the error code keeps an unreadable candidate from throwing, so the next one
            // is tried. For /opt/game/build/viredodeza these are /opt/game/share/games/viredodeza,
            // /opt/game/build/assets and /opt/game/assets.
            if (fs::is_directory(candidate, error))
                return candidate;
        }
    }
    return fs::current_path() / "assets";
}

std::optional<std::string> ReadFileText(const fs::path& path, std::string* error) {
    std::error_code code;
    const fs::file_status status = fs::status(path, code);
    // The type is checked before the open because opening a FIFO can block. A missing file passes
    // here and is reported by the open below with the system's reason.
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        if (error)
            *error = "cannot read " + path.string() + ": it is not a regular file";
        return std::nullopt;
    }
    // A file of exactly the limit is still read. The shift turns 67108864 bytes into the 64 of the
    // message.
    if (fs::exists(status) && fs::file_size(path, code) > kMostFileTextBytes) {
        if (error)
            *error = "cannot read " + path.string() + ": it is larger than " +
                     std::to_string(kMostFileTextBytes >> 20) + " MiB";
        return std::nullopt;
    }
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
    // An empty file gives an empty string, not nullopt, so it stays distinct from a failed read.
    return contents.str();
}

namespace {

// The file a write to `path` must replace: a symlink is followed, so the link stays a link.
std::optional<fs::path> ReplaceableTarget(const fs::path& path, std::string* error) {
    constexpr int kMostLinks = 40;  // as the kernel allows before ELOOP
    std::error_code code;
    fs::path target = path;
    // symlink_status looks at the link itself, where status would follow it. Forty links are
    // followed and the 41st is refused, which also ends a cycle of links.
    for (int links = 0; fs::is_symlink(fs::symlink_status(target, code)); ++links) {
        const fs::path next = fs::read_symlink(target, code);
        if (code || links == kMostLinks) {
            if (error)
                *error = "cannot follow the link " + path.string() + ": " +
                         (code ? code.message() : "too many levels of links");
            return std::nullopt;
        }
        // A dangling link names the file to create, relative to the link's own folder.
        target = (next.is_absolute() ? next : target.parent_path() / next).lexically_normal();
    }
    // A target that does not exist passes, since the write will then create it.
    const fs::file_status status = fs::status(target, code);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        if (error)
            *error = "will not replace " + target.string() + ": it is not a regular file";
        return std::nullopt;
    }
    return target;
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(const fs::path& path) {
    // A refused target leaves fd_ at -1 and the reason in error_, so Append and Commit return
    // false and the destructor has nothing to remove.
    const std::optional<fs::path> target = ReplaceableTarget(path, &error_);
    if (!target)
        return;
    target_ = *target;
    const fs::path folder = target_.has_parent_path() ? target_.parent_path() : fs::path(".");
    // ".name.tmp-pid-random", appended piece by piece (GCC 12 at -O3 warns, wrongly, of an
    // overlap in the insert that "." + name makes).
    std::string hidden = ".";
    hidden += target_.filename().string();
    hidden += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}());
    temporary_ = folder / hidden;
    // The file sits in the target's own folder because rename cannot cross file systems. O_EXCL
    // makes the open fail rather than write into a file that already has this name.
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd_ < 0)
        Fail("cannot create a temporary file for");
}

AtomicFileWriter::~AtomicFileWriter() {
    if (fd_ >= 0)
        ::close(fd_);
    if (!committed_ && !temporary_.empty())
        ::unlink(temporary_.c_str());
}

// Reads errno, so it must directly follow the failed call, and it builds the message before close
// can change errno. With fd_ at -1 later calls stop at their first check and the first error is
// kept.
bool AtomicFileWriter::Fail(const char* what) {
    error_ = std::string(what) + " " + target_.string() + ": " + std::strerror(errno);
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    return false;
}

bool AtomicFileWriter::Append(std::string_view bytes) {
    if (fd_ < 0)
        return false;
    std::size_t written = 0;
    while (written < bytes.size()) {
        // One write may take fewer bytes than asked: if 4 of 10 are taken, the next round starts
        // at offset 4 with 6 left. An interrupted call is simply repeated.
        const ssize_t n = ::write(fd_, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Fail("cannot write");
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

bool AtomicFileWriter::Commit() {
    if (fd_ < 0)
        return false;
    // The contents must reach the disk before the rename, or a power cut could leave the target's
    // name on an incomplete file.
    if (::fsync(fd_) != 0)
        return Fail("cannot flush");
    // fd_ is given up before the close, so neither Fail nor the destructor closes the same number
    // again, which by then could belong to another file.
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0)
        return Fail("cannot close");
    if (::rename(temporary_.c_str(), target_.c_str()) != 0)
        return Fail("cannot replace");
    // After the rename the temporary name is gone, so the destructor must not unlink it, whatever
    // the folder sync returns.
    committed_ = true;
    // The new name is only durable once the folder that holds it is.
    return SyncFolder(target_.has_parent_path() ? target_.parent_path() : fs::path("."), &error_);
}

bool WriteFileAtomic(const fs::path& path, std::string_view contents, std::string* error) {
    AtomicFileWriter writer(path);
    // If the constructor failed, Append returns false and Commit is skipped, so the constructor's
    // reason is the one passed on.
    if (writer.Append(contents) && writer.Commit())
        return true;
    if (error)
        *error = writer.Error();
    return false;
}

bool SyncFolder(const fs::path& folder, std::string* error) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // When the open fails, fsync is skipped and errno still holds the open's reason for the
    // message, which is built before the close.
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (!synced && error)
        *error = "cannot flush the folder " + folder.string() + ": " + std::strerror(errno);
    if (fd >= 0)
        ::close(fd);
    return synced;
}

fs::path SetAsideName(const fs::path& file, const std::string& tag) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string stem = file.stem().string() + "." + tag + "-" + stamp;
    fs::path candidate = file.parent_path() / (stem + file.extension().string());
    std::error_code ignored;
    // symlink_status makes a dangling link count as a taken name. The stamp has a resolution of
    // one second, so a second copy within it becomes "prefs.tag-<stamp>-2.sqlite".
    for (int n = 2; fs::exists(fs::symlink_status(candidate, ignored)); ++n)
        candidate =
            file.parent_path() / (stem + "-" + std::to_string(n) + file.extension().string());
    return candidate;
}

std::filesystem::path Resources::PathOf(const std::string& name) {
    // The suffix is appended, not swapped in, so a name with a dot keeps all its parts: "level.1"
    // becomes "level.1.json".
    return Paths::AssetData() / "Resources" / (name + ".json");
}

std::optional<std::string> Resources::LoadText(const std::string& name) {
    return ReadFileText(PathOf(name));
}

}  // namespace Engine
