// Astrivo: a desktop planetarium. The program takes no options of its own;
// everything is set through its menus and settings files.

#include <cstdio>

#include "qt/command_line.h"
#include "qt/sky_program.h"

int main(int argc, char** argv) {
    if (const auto status = astrivo::answerCommandLine(argc, argv, stdout, stderr)) return *status;
    return astrivo::runSkyProgram(argc, argv);
}
