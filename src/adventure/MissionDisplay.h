#pragma once

namespace PuzzleGame {

// The mission popup as the adventure controller opens it when a new level starts: told whether
// the level asks for a score or for bricks, then opened. The popup itself is a screen of its
// own (the popups live above the game controllers).
class MissionDisplay {
public:
    virtual ~MissionDisplay() = default;
    virtual void Init(bool isScoreQuestMode) = 0;
    virtual void OpenMission() = 0;
};

}  // namespace PuzzleGame
