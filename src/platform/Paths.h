#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The two folders of the program: the read-only asset data folder (shipped content) and the
// persistent data folder (the preference store, queues, settings the program writes).
class Paths {
public:
    static const std::filesystem::path& AssetData();
    static const std::filesystem::path& PersistentData();
    static void SetAssetData(std::filesystem::path folder);
    // Creates the folder when missing.
    static void SetPersistentData(std::filesystem::path folder);

    // $XDG_DATA_HOME/viredodeza, or ~/.local/share/viredodeza.
    static std::filesystem::path DefaultPersistentData();
    // The shipped assets: beside the executable's source tree or installed next to it.
    static std::filesystem::path DefaultAssetData();
};

// Whole-file helpers. Writes go to a temporary file in the same folder that is flushed and renamed
// over the target, and the folder is flushed, so a crash or a power cut leaves either the old
// file or the new one. A symlinked target is followed (the real file is replaced, the link
// stays); a target that is not a regular file (a device, a folder) is refused.
// Reads refuse what is not a regular file (a folder, a device) and files over kMostFileTextBytes.
inline constexpr std::uintmax_t kMostFileTextBytes = std::uintmax_t{64} << 20;
std::optional<std::string> ReadFileText(const std::filesystem::path& path,
                                        std::string* error = nullptr);
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view contents,
                     std::string* error = nullptr);

// The same for a file written in pieces (a download as it arrives): the pieces go to the
// temporary file, Commit flushes it and renames it over the target. Dropped uncommitted, or after
// any failure, it removes the temporary file and leaves the target as it was.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const std::filesystem::path& path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    bool Append(std::string_view bytes);
    bool Commit();
    // Why the last call failed.
    const std::string& Error() const { return error_; }

private:
    bool Fail(const char* what);
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int fd_ = -1;
    bool committed_ = false;
    std::string error_;
};

// fsync of a folder, so names created or renamed in it survive a power cut.
bool SyncFolder(const std::filesystem::path& folder, std::string* error = nullptr);

// A free name beside `file` for keeping a damaged copy of it: "stem.<tag>-yyyyMMdd-HHmmss.ext",
// numbered ("-2", ...) when that name is taken.
std::filesystem::path SetAsideName(const std::filesystem::path& file, const std::string& tag);

// Resources by name: text assets in the asset folder's "Resources" subfolder, "<name>.json".
class Resources {
public:
    static std::optional<std::string> LoadText(const std::string& name);
    static std::filesystem::path PathOf(const std::string& name);
};

}  // namespace Engine
