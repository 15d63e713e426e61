#pragma once

#include <functional>
#include <optional>
#include <string>

namespace mp::win {

// What the search reads from the process: its environment and current directory.
struct SearchContext {
    std::wstring path;             // PATH
    std::wstring pathext;          // PATHEXT; empty means the classic four extensions
    bool no_current_dir = false;   // NoDefaultCurrentDirectoryInExePath is present (any value)
    std::wstring current_dir;
};

// The disk, seen through two questions so that the rule can be tested without one.
struct FileProbe {
    std::function<bool(const std::wstring&)> is_file;
    std::function<bool(const std::wstring&, const std::wstring&)> same_file;  // same volume and file index
};

/// Full path of the program to start for a bare name such as "rundll32", or nothing
/// when it is missing or when a copy that could be a plant was found first.
std::optional<std::wstring> find_program(const std::wstring& name, const SearchContext& context,
                                         const FileProbe& probe);

}  // namespace mp::win
