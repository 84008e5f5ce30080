/*
 * Answers --help and --version before the window opens. Every argument is checked first, so one
 * unknown argument ends the program with usage status 2 whatever else is given. Only when all
 * arguments are known does the first one choose the text written to out.
 */
#include "qt/command_line.h"

#include <string_view>

#include "qt/standard_output.h"

namespace astrivo {

namespace {

constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

constexpr const char* kHelpText =
    "Usage: astrivo [--help | --version]\n"
    "A desktop planetarium: draws the sky for any time and place on Earth.\n"
    "\n"
    "The window takes no options; everything is set through its menus and\n"
    "settings files (.sky). Data files are looked for in the working folder\n"
    "first, then in the folder the program was installed with.\n"
    "\n"
    "  --help     print this text and exit\n"
    "  --version  print the program's name and version and exit\n";

}  // namespace

std::optional<int> answerCommandLine(int argc, const char* const* argv, std::FILE* out,
                                     std::FILE* err) {
    // With only the program name in argv, the window opens.
    if (argc < 2) return std::nullopt;
    // An argument the program does not know wins over --help and --version:
    // the line as a whole is not understood.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument != "--help" && argument != "--version") {
            std::fprintf(err,
                         "astrivo: unknown argument \"%s\"; the window takes no options (see "
                         "astrivo --help)\n",
                         argv[i]);
            return kExitUsage;
        }
    }
    // Every argument is known here, so argv[1] decides: "--version --help" prints the version.
    const std::string_view text =
        std::string_view(argv[1]) == "--help" ? kHelpText : "astrivo " ASTRIVO_VERSION "\n";
    return writeStandardOutput(text, out, "astrivo", err) ? 0 : kExitFailed;
}

}  // namespace astrivo
