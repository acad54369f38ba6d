#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "FileOpTrace.h"

namespace PowerCut {

// The files of the traced folder, by name within it, with their bytes.
using FolderImage = std::map<std::string, std::string>;

// What a power cut could leave in the folder.
struct CrashState {
    std::size_t callsIssued = 0;  // the traced calls that had been made when the power went
    std::int64_t timeNs = 0;      // the latest moment it could have gone and left this
    std::string how;              // which names, which data, which torn write: for a failure
    FolderImage files;
};

// The power-cut model. A file's data is kept up to its last fsync (or fdatasync); what was written
// since may be kept or lost. A name created, renamed or removed is kept only once the folder was
// fsynced; until then the folder may show its old names. The last write may be torn: only its
// first bytes up to a 512-byte boundary of the file reached the disk. At every point between two
// calls the states taken are: names as the program saw them or as last synced, times data as
// written, as last synced, or as written except one file's, each with the last write whole or
// torn at each boundary inside it (a torn write over a file whose earlier writes were lost is no
// state: the disk writes whole sectors of what the program wrote). Writes through a memory map are
// not in the trace; SQLite's shared-memory index ("-shm"), rebuilt from the journal by the next
// open, is left out.
struct Enumeration {
    std::size_t possible = 0;  // crash states the trace allows, repeats counted
    std::size_t picked = 0;    // of them, the ones taken (all, or the sample)
    std::size_t distinct = 0;  // of those, the different folders handed to the check
};

// Hands every distinct crash state of `calls` (traced calls on `folder`, in order, no marks) to
// `check`; `endNs` is when the trace ended. With `most`, a sample of that many of the possible
// states is taken, picked with `seed`, so a run is repeatable.
Enumeration ForEachCrashState(const std::vector<FileOp>& calls, const std::string& folder,
                              std::int64_t endNs, std::optional<std::size_t> most,
                              std::uint32_t seed,
                              const std::function<void(const CrashState&)>& check);

// The folder as the program saw it after the last of `calls`: what a reading of the real folder
// must give, if the trace missed nothing.
FolderImage ProgramView(const std::vector<FileOp>& calls, const std::string& folder);

// Writes `files` into the empty folder `folder`.
void Rebuild(const FolderImage& files, const std::filesystem::path& folder);

}  // namespace PowerCut
