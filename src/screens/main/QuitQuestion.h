#pragma once
#include "platform/Component.h"

// Escape on the main scene asks whether to leave the program; Escape again, while it asks,
// takes the question back. Leaving quits the way closing the window does (saving first).
class QuitQuestion : public Engine::Component {
public:
    static constexpr const char* kQuestion = "Quit ViredOdeza?";
    static constexpr const char* kConfirm = "QUIT";

protected:
    void Update() override;

private:
    void Ask();
};
