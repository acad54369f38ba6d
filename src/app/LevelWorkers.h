#pragma once
#include <functional>
#include <string>
#include <vector>

#include "adventure/simulation/LevelSimulation.h"

namespace App {

// A level of a pack for the bot to play.
struct LevelJob {
    std::string pack;
    int level = 0;
};

using PlayLevel = std::function<bool(
    const LevelJob& job, PuzzleGame::Gameplay::PuzzleViredOdeza::LevelPlayResult& result,
    std::string& error)>;

// Plays every job with `play` and gives the results in the jobs' order. With more than one
// worker, each worker is a child process of this one playing every workers-th job from its own
// first, so nothing a level changes in the process reaches another worker or this process: the
// results are those of one process only where every level starts from a seed of its own. False,
// with the error of the first job in order that failed, when one did; a worker that dies says so.
// An interrupt of this process is passed on to the workers, which stop before their next
// attempt. A child must not share what cannot cross a fork: the caller runs one worker over a
// store on disk.
bool PlayLevelsInWorkers(
    const std::vector<LevelJob>& jobs, int workers, const PlayLevel& play,
    std::vector<PuzzleGame::Gameplay::PuzzleViredOdeza::LevelPlayResult>& results,
    std::string& error);

}  // namespace App
