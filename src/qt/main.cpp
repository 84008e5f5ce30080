// Astrivo: a desktop planetarium. The program takes no options of its own;
// everything is set through its menus and settings files.

#include "qt/sky_program.h"

int main(int argc, char** argv) {
    return astrivo::runSkyProgram(argc, argv);
}
