/*
 * Builds one path from text alone, without touching the file system.
 */
#include "posix_path.h"

namespace mp::posix {

std::string join(const std::vector<std::string>& elements) {
    std::string out;
    for (const std::string& e : elements) {
        if (e.empty()) continue;
        if (!out.empty() && out.back() != '/') out += '/';
        for (char c : e) {
            // Looking at out also drops a slash that starts the next element.
            if (c == '/' && !out.empty() && out.back() == '/') continue;
            out += c;
        }
    }
    if (out.size() > 1 && out.back() == '/') out.pop_back();
    return out;
}

}  // namespace mp::posix
