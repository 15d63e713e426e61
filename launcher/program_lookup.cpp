#include "program_lookup.h"

#include <vector>

#include "win_path.h"

namespace mp::win {
namespace {

std::vector<std::wstring> split_list(const std::wstring& list) {
    std::vector<std::wstring> items;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = list.find(L';', start);
        std::wstring item = list.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
        if (!item.empty()) items.push_back(item);
        if (end == std::wstring::npos) return items;
        start = end + 1;
    }
}

}  // namespace

// Windows would run a copy of the program from the current directory or from a relative
// PATH entry, which an attacker can plant next to a downloaded file. Only a copy found
// through an absolute PATH entry is trusted; any other copy seen before it must be that
// very file, or nothing is started at all.
std::optional<std::wstring> find_program(const std::wstring& name, const SearchContext& context,
                                         const FileProbe& probe) {
    std::vector<std::wstring> extensions = split_list(context.pathext);
    if (extensions.empty()) extensions = {L".com", L".exe", L".bat", L".cmd"};

    struct Place {
        std::wstring dir;
        bool trusted;
    };
    std::vector<Place> places;
    if (!context.no_current_dir) places.push_back({context.current_dir, false});
    for (const std::wstring& dir : split_list(context.path)) places.push_back({dir, is_absolute(dir)});

    std::vector<std::wstring> untrusted;
    for (const Place& place : places) {
        for (const std::wstring& ext : extensions) {
            std::wstring candidate = join({place.dir, name + ext});
            if (!probe.is_file(candidate)) continue;
            if (!place.trusted) {
                untrusted.push_back(candidate);
                continue;
            }
            for (const std::wstring& other : untrusted) {
                if (!probe.same_file(other, candidate)) return std::nullopt;
            }
            return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace mp::win
