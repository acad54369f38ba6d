#pragma once

// Which game the player is in; screens that differ by mode read the process-wide current mode.
enum class GameMode { None = 0, Classic = 1, Adventure = 2 };
