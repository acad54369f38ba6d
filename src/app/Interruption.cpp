/*
 * Swaps the process's SIGINT and SIGTERM handling for a flag while a guard lives, then puts the
 * earlier handling back.
 */
#include "app/Interruption.h"

#include <csignal>

namespace App {
namespace {

// The kind of variable the language lets a signal handler write while the program reads it
// elsewhere.
volatile std::sig_atomic_t interrupted = 0;

struct sigaction previousInterrupt, previousTerminate;

extern "C" void NoteInterruption(int) {
    interrupted = 1;
}

}  // namespace

InterruptionGuard::InterruptionGuard() {
    interrupted = 0;
    struct sigaction note = {};
    note.sa_handler = NoteInterruption;
    sigemptyset(&note.sa_mask);
    sigaction(SIGINT, &note, &previousInterrupt);
    sigaction(SIGTERM, &note, &previousTerminate);
}

InterruptionGuard::~InterruptionGuard() {
    sigaction(SIGINT, &previousInterrupt, nullptr);
    sigaction(SIGTERM, &previousTerminate, nullptr);
}

bool InterruptionGuard::Requested() {
    return interrupted != 0;
}

}  // namespace App
