#pragma once
// A state as the store keeps it: written, turned into text, parsed and read again.
#include <gtest/gtest.h>

#include <string>

#include "core/state/GameState.h"
#include "platform/Json.h"

namespace PuzzleGame::Gameplay::Testing {

// Reads the stored text of `state` into `read`; fails with the reader's error, or when what was
// read does not write the very same record.
inline ::testing::AssertionResult ReadsBackTheSame(const GameState& state, GameState& read) {
    const Engine::Json stored = state.ToJson();
    std::string error;
    if (!read.FromJson(*Engine::ParseJson(Engine::ToJsonText(stored)), error))
        return ::testing::AssertionFailure() << error;
    if (read.ToJson() != stored)
        return ::testing::AssertionFailure()
               << "read back as " << Engine::ToJsonText(read.ToJson());
    return ::testing::AssertionSuccess();
}

// The error a fresh state of the mode gives for `record`; empty when it is accepted.
template <class State>
std::string RefusalOf(const Engine::Json& record) {
    State read;
    std::string error;
    return read.FromJson(record, error) ? std::string() : error;
}

}  // namespace PuzzleGame::Gameplay::Testing
