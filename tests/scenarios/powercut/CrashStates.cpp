/*
 * Works out which folder contents a power cut could leave at each point of a trace of file calls
 * and hands the different ones to a check. FolderModel replays the calls one by one and keeps, for
 * names and for data, both the present state and the last synced one. The variants of a point are
 * numbered from 0, and VariantCount, Decode, IsState and Variant must agree on that numbering.
 * ForEachCrashState replays the trace twice, first to count the states and then to build them, so
 * both passes must walk points and variants in the same order.
 */
#include "CrashStates.h"

#include <fcntl.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <set>
#include <stdexcept>
#include <unordered_set>

namespace PowerCut {
namespace {

constexpr std::int64_t kSector = 512;
// Stands for the folder itself among the descriptors. As it is no index into nodes_, it also
// serves as "no file reverted" in a Choice.
constexpr int kFolderNode = -1;

// A file's contents apart from its name, so a rename or unlink changes a name map and leaves this
// alone.
struct Node {
    std::string data;    // as the program sees it
    std::string synced;  // as of its last fsync
};

// The last call when it was a write: what its file held before, and what it wrote where.
struct LastWrite {
    int node = 0;
    std::int64_t offset = 0;
    std::string bytes;
    std::string before;
};

// Bytes between the old end and `offset` become zeros: "cd" written at 4 into "ab" gives "ab", two
// zero bytes, "cd".
void WriteAt(std::string& data, std::int64_t offset, const std::string& bytes) {
    const auto at = static_cast<std::size_t>(offset);
    if (data.size() < at + bytes.size())
        data.resize(at + bytes.size(), '\0');
    data.replace(at, bytes.size(), bytes);
}

// The cuts inside a write at `offset` of `length` bytes: how many of its bytes reach each
// 512-byte boundary of the file strictly inside it.
std::vector<std::int64_t> TornLengths(std::int64_t offset, std::int64_t length) {
    // For 600 bytes at offset 500 the boundaries 512 and 1024 lie inside, giving 12 and 524. For
    // 512 bytes at offset 512 the first candidate, 1024, is already the end, so there is no cut.
    std::vector<std::int64_t> lengths;
    for (std::int64_t boundary = (offset / kSector + 1) * kSector; boundary < offset + length;
         boundary += kSector)
        lengths.push_back(boundary - offset);
    return lengths;
}

class FolderModel {
public:
    explicit FolderModel(std::string folder) : folder_(std::move(folder)) {}

    void Apply(const FileOp& call) {
        // Only a write made just before the cut can be torn, so every further call, a sync
        // included, ends that chance.
        last_.reset();
        switch (call.kind) {
            case kFileOpOpen:
                Open(call);
                break;
            case kFileOpWrite: {
                Node& node = nodes_.at(NodeOf(call.fd));
                // Taken before WriteAt changes the data, since a torn variant is built up again
                // from the old contents.
                last_ = LastWrite{NodeOf(call.fd), call.offset, call.data, node.data};
                WriteAt(node.data, call.offset, call.data);
                break;
            }
            case kFileOpTruncate:
                nodes_.at(NodeOf(call.fd)).data.resize(static_cast<std::size_t>(call.offset), '\0');
                break;
            case kFileOpSync:
                // A sync of the folder saves names but no data, and a sync of a file saves its
                // data but not its name. A new file needs both to be sure of surviving.
                if (NodeOf(call.fd) == kFolderNode)
                    syncedNames_ = names_;
                else
                    nodes_.at(NodeOf(call.fd)).synced = nodes_.at(NodeOf(call.fd)).data;
                break;
            case kFileOpRename:
                Rename(call);
                break;
            case kFileOpUnlink:
                // The node stays: syncedNames_ may still lead to it, and the file is then back
                // after a power cut.
                names_.erase(Name(call.path));
                break;
            case kFileOpMark:
                throw std::logic_error("marks are not calls on the folder");
        }
    }

    // How many states a power cut at this point can leave, and the one numbered `index` of them
    // (names choice, data choice, torn length: the last varies fastest) with its description.
    std::size_t VariantCount() const {
        // With one unsynced file and two cuts this is 2 * (2 + 1) * (1 + 2) = 18, numbers that
        // IsState rejects included.
        return 2 * (2 + UnsyncedNodes().size()) * (1 + Cuts().size());
    }

    // The choices state number `index` of this point stands for.
    struct Choice {
        std::size_t cut;   // 0: the last write whole, else torn after cuts[cut - 1] bytes
        std::size_t data;  // 0: as written, 1: as synced, 2 + i: the i-th unsynced file as synced
        bool syncedNames;
        int revertedNode;
        bool KeptAsWritten(int node) const {
            return data == 0 || (data >= 2 && node != revertedNode);
        }
    };

    // Takes the number apart digit by digit. With two cuts and one unsynced file, 17 gives cut 17
    // % 3 = 2, then 17 / 3 = 5 gives data 5 % 3 = 2, the one unsynced file reverted, and 5 / 3 = 1
    // means names as synced.
    Choice Decode(std::size_t index) const {
        const std::size_t cuts = Cuts().size();
        const std::vector<int> unsynced = UnsyncedNodes();
        Choice choice{index % (1 + cuts), 0, false, kFolderNode};
        index /= 1 + cuts;
        choice.data = index % (2 + unsynced.size());
        choice.syncedNames = index / (2 + unsynced.size()) == 1;
        if (choice.data >= 2)
            choice.revertedNode = unsynced[choice.data - 2];
        return choice;
    }

    // False for a number that names no state: a torn last write over a file whose earlier
    // writes are lost. The disk writes whole sectors of what the program wrote, so the sector
    // the tear starts in holds the earlier bytes too.
    bool IsState(std::size_t index) const {
        const Choice choice = Decode(index);
        // A cut above 0 exists only when last_ is set, so testing the cut first keeps last_ from
        // being read when it is empty.
        return choice.cut == 0 || choice.KeptAsWritten(last_->node);
    }

    // `index` must be one that IsState accepts; the torn branch starts from the earlier writes and
    // would otherwise bring back data the choice calls lost.
    void Variant(std::size_t index, FolderImage& files, std::string& how) const {
        const std::vector<std::int64_t> cuts = Cuts();
        const Choice choice = Decode(index);
        how = choice.syncedNames ? "names as synced, " : "names as seen, ";
        how += choice.data == 0   ? "data as written"
               : choice.data == 1 ? "data as synced"
                                  : "data as written but ";
        files.clear();
        for (const auto& [name, node] : choice.syncedNames ? syncedNames_ : names_) {
            if (name.ends_with("-shm"))
                continue;
            if (node == choice.revertedNode)
                how += name + " as synced";
            std::string data = choice.KeptAsWritten(node) ? nodes_[node].data : nodes_[node].synced;
            // If the written file has no name in the chosen map, the tear changes nothing and the
            // folder repeats one that the caller has already seen or will see.
            if (choice.cut > 0 && last_->node == node) {
                const std::int64_t kept = cuts[choice.cut - 1];
                data = last_->before;
                WriteAt(data, last_->offset,
                        last_->bytes.substr(0, static_cast<std::size_t>(kept)));
                how += ", last write (" + std::to_string(last_->bytes.size()) + " bytes at " +
                       std::to_string(last_->offset) + " of " + name + ") torn after " +
                       std::to_string(kept);
            }
            files[name] = std::move(data);
        }
    }

private:
    std::string Name(const std::string& path) const {
        if (path.size() <= folder_.size() + 1 ||
            path.compare(0, folder_.size() + 1, folder_ + "/") != 0)
            throw std::runtime_error(path + " is not in the traced folder");
        return path.substr(folder_.size() + 1);
    }

    // The slash matters: without it a sibling folder whose name merely begins the same would count
    // as inside.
    bool InFolder(const std::string& path) const { return path.starts_with(folder_ + "/"); }

    // Descriptors are never taken out of fds_; a reused number is simply pointed at its new file
    // by the next Open.
    int NodeOf(std::int64_t fd) const {
        const auto found = fds_.find(fd);
        if (found == fds_.end())
            throw std::runtime_error("a call on descriptor " + std::to_string(fd) +
                                     " before its open");
        return found->second;
    }

    void Open(const FileOp& call) {
        if (call.path == folder_) {
            fds_[call.fd] = kFolderNode;
            return;
        }
        const std::string name = Name(call.path);
        auto found = names_.find(name);
        // A name not in names_ gets a new, empty node, even if it was unlinked earlier, so the old
        // contents can still turn up under the synced names.
        if (found == names_.end()) {
            nodes_.push_back({});
            found = names_.emplace(name, static_cast<int>(nodes_.size()) - 1).first;
        }
        // Only the present data is cleared. The synced bytes stay, as the truncation itself can be
        // lost until the next sync.
        if (call.flags & O_TRUNC)
            nodes_[found->second].data.clear();
        fds_[call.fd] = found->second;
    }

    void Rename(const FileOp& call) {
        if (!InFolder(call.path))
            throw std::runtime_error("a file from outside, " + call.path +
                                     ", was renamed into the folder");
        const auto from = names_.find(Name(call.path));
        if (from == names_.end())
            throw std::runtime_error("a rename of " + call.path + ", which the trace never made");
        const int node = from->second;
        names_.erase(from);
        // A target outside the folder just makes the name vanish. An existing target name is
        // pointed at the moved node, while its old node remains for syncedNames_.
        if (InFolder(call.otherPath))
            names_[Name(call.otherPath)] = node;
    }

    std::vector<int> UnsyncedNodes() const {
        // A set, because a renamed file can be reached through both maps but must count once. Its
        // ascending order gives Decode the same i-th file on every call at one point.
        std::set<int> reachable;
        for (const auto& names : {names_, syncedNames_})
            for (const auto& [name, node] : names)
                if (!name.ends_with("-shm") && nodes_[node].data != nodes_[node].synced)
                    reachable.insert(node);
        return {reachable.begin(), reachable.end()};
    }

    std::vector<std::int64_t> Cuts() const {
        return last_ ? TornLengths(last_->offset, static_cast<std::int64_t>(last_->bytes.size()))
                     : std::vector<std::int64_t>{};
    }

    std::string folder_;
    // Grows but never shrinks, so the indexes held by both name maps, fds_ and last_ stay valid.
    std::vector<Node> nodes_;
    std::map<std::string, int> names_;
    std::map<std::string, int> syncedNames_;
    std::map<std::int64_t, int> fds_;
    std::optional<LastWrite> last_;
};

// The length in front of the data marks where it ends, so one file's bytes cannot pass for the
// name of the next.
std::size_t Fingerprint(const FolderImage& files) {
    std::string all;
    for (const auto& [name, data] : files)
        all += name + '\0' + std::to_string(data.size()) + '\0' + data;
    return std::hash<std::string>{}(all);
}

}  // namespace

Enumeration ForEachCrashState(const std::vector<FileOp>& calls, const std::string& folder,
                              std::int64_t endNs, std::optional<std::size_t> most,
                              std::uint32_t seed,
                              const std::function<void(const CrashState&)>& check) {
    // First the states of every point counted, then the chosen ones built and checked.
    Enumeration figures;
    {
        FolderModel model(folder);
        // Point 0 is the folder before the first call, so n calls have n + 1 points.
        for (std::size_t point = 0; point <= calls.size(); ++point) {
            if (point > 0)
                model.Apply(calls[point - 1]);
            for (std::size_t variant = 0; variant < model.VariantCount(); ++variant)
                figures.possible += model.IsState(variant) ? 1 : 0;
        }
    }
    std::set<std::size_t> picked;
    if (most && *most < figures.possible) {
        std::mt19937_64 random(seed);
        std::uniform_int_distribution<std::size_t> any(0, figures.possible - 1);
        // The set drops repeated draws, so the loop runs until enough different numbers are in; it
        // can end because *most is below the number of states.
        while (picked.size() < *most)
            picked.insert(any(random));
    }
    const bool all = picked.empty();

    FolderModel model(folder);
    std::unordered_set<std::size_t> seen;
    std::size_t number = 0;  // of the state among all the trace's states
    for (std::size_t point = 0; point <= calls.size(); ++point) {
        if (point > 0)
            model.Apply(calls[point - 1]);
        for (std::size_t variant = 0; variant < model.VariantCount(); ++variant) {
            // `number` moves on only for real states, as figures.possible did in the first pass,
            // so the picked numbers mean the same states here. When all are taken it is not used.
            if (!model.IsState(variant) || (!all && !picked.contains(number++)))
                continue;
            ++figures.picked;
            CrashState state;
            state.callsIssued = point;
            // The folder stays as it is until the next call is made, so that call's time is the
            // limit, or the end of the trace after the last one.
            state.timeNs = point < calls.size() ? calls[point].timeNs : endNs;
            model.Variant(variant, state.files, state.how);
            // A repeat counts as picked but not as distinct, and the check does not see it again.
            if (!seen.insert(Fingerprint(state.files)).second)
                continue;
            ++figures.distinct;
            check(state);
        }
    }
    return figures;
}

FolderImage ProgramView(const std::vector<FileOp>& calls, const std::string& folder) {
    FolderModel model(folder);
    for (const FileOp& call : calls)
        model.Apply(call);
    FolderImage files;
    std::string how;
    // Number 0 decodes to no cut, data as written and names as seen, which is just what the
    // program saw.
    model.Variant(0, files, how);
    return files;
}

void Rebuild(const FolderImage& files, const std::filesystem::path& folder) {
    for (const auto& [name, data] : files) {
        const std::filesystem::path file = folder / name;
        // A name may hold slashes when the file lies in a subfolder, which has to exist before the
        // file can be opened.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out << data;
        if (!out)
            throw std::runtime_error("cannot rebuild " + file.string());
    }
}

}  // namespace PowerCut
