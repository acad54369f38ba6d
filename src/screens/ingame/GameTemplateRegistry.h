#pragma once
#include <string>

#include "platform/Object.h"  // Scene.h needs the complete Object
#include "platform/Scene.h"

// The templates the in-game scene builds its game controller from, by the name a game preset
// gives as its `gameTemplate`. The program registers each game's template once at start (the
// classic one under "ViredOdeza").
class GameTemplateRegistry {
public:
    // Files `gameTemplate` under `name`, replacing an earlier one.
    static void Register(const std::string& name, Engine::Template gameTemplate);
    static void Unregister(const std::string& name);
    // The template filed under `name`; nullptr when there is none.
    static const Engine::Template* Find(const std::string& name);
};
