/*
 * Returns the command line's result as the process exit code.
 */
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    return App::RunCommandLine(argc, argv);
}
