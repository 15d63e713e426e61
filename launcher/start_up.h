#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform.h"

namespace mp {

// Where the page goes and what opens it: the parts of the start-up sequence that differ
// between Windows and the POSIX systems. All names are ASCII.
struct Conventions {
    struct Base {
        std::string variable;            // environment variable naming a base directory
        std::vector<std::string> below;  // elements added below its value
    };
    std::vector<Base> bases;  // first one set and not empty wins; else the temporary directory
    std::string opener;       // program that opens a file with the user's default application
    std::vector<std::string> opener_args;  // its arguments before the file's path
};

/// LocalAppData, rundll32 url.dll,FileProtocolHandler.
const Conventions& windows_conventions();
/// XDG_DATA_HOME, else ~/.local/share; xdg-open on Linux, open on macOS.
const Conventions& posix_conventions();

inline constexpr unsigned kFolderMode = 0755;
inline constexpr unsigned kFileMode = 0644;

/// Writes the page into the page folder (or, failing that, the temporary directory) and
/// asks the system to open it. Reports nothing: every failure is handled or ignored.
template <class Char>
void run_start_up(BasicPlatform<Char>& platform, const Conventions& conventions,
                  std::span<const unsigned char> page);

extern template void run_start_up(BasicPlatform<char>&, const Conventions&, std::span<const unsigned char>);
extern template void run_start_up(BasicPlatform<wchar_t>&, const Conventions&, std::span<const unsigned char>);

}  // namespace mp
