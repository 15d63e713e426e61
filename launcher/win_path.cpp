#include "win_path.h"

namespace mp::win {
namespace {

bool is_sep(wchar_t c) { return c == L'\\' || c == L'/'; }

bool is_drive_letter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

bool is_drive(std::wstring_view p) { return p.size() >= 2 && is_drive_letter(p[0]) && p[1] == L':'; }

// A path cut into its root and its remaining elements, with "." and ".." already applied.
struct Split {
    std::wstring root;  // "", "\", "C:", "C:\", "\\server\share"
    bool rooted = false;  // ".." cannot climb above the root
    bool unc = false;     // the root needs a backslash before the first element
    std::vector<std::wstring> parts;
};

// Reads the next element starting at i, skipping separators; returns an empty view at the end.
std::wstring_view next_element(std::wstring_view p, std::size_t& i) {
    while (i < p.size() && is_sep(p[i])) ++i;
    std::size_t j = i;
    while (j < p.size() && !is_sep(p[j])) ++j;
    std::wstring_view element = p.substr(i, j - i);
    i = j;
    return element;
}

Split split(std::wstring_view p) {
    Split s;
    std::size_t i = 0;
    if (p.size() >= 2 && is_sep(p[0]) && is_sep(p[1])) {
        // Both leading backslashes stay: with one, a UNC path would turn into a path on
        // the current drive. Server and share form the root, so ".." stops there.
        s.root = L"\\\\";
        s.rooted = s.unc = true;
        i = 2;
        for (int level = 0; level < 2; ++level) {
            std::wstring_view name = next_element(p, i);
            if (name.empty()) break;
            if (level == 1) s.root += L'\\';
            s.root += name;
        }
    } else if (p.size() >= 2 && is_drive_letter(p[0]) && p[1] == L':') {
        s.root = p.substr(0, 2);
        i = 2;
        if (i < p.size() && is_sep(p[i])) {
            s.root += L'\\';
            s.rooted = true;
        }
    } else if (!p.empty() && is_sep(p[0])) {
        s.root = L"\\";
        s.rooted = true;
    }
    for (;;) {
        std::wstring_view name = next_element(p, i);
        if (name.empty()) break;
        if (name == L".") continue;
        if (name == L"..") {
            if (!s.parts.empty() && s.parts.back() != L"..") {
                s.parts.pop_back();
            } else if (!s.rooted) {
                s.parts.emplace_back(name);  // a relative path may start above where it is
            }
            continue;
        }
        s.parts.emplace_back(name);
    }
    return s;
}

std::wstring compose(const Split& s, std::size_t count) {
    std::wstring out = s.root;
    // A relative path's first name like "C:x" would read as a path on drive C.
    if (out.empty() && count > 0 && is_drive(s.parts[0])) out = L".\\";
    for (std::size_t k = 0; k < count; ++k) {
        if ((k == 0 && s.unc) || k > 0) out += L'\\';
        out += s.parts[k];
    }
    return out;
}

}  // namespace

// Joining is done on text alone: forward slashes become backslashes, repeated separators
// collapse, "." disappears, ".." removes the element before it. A trailing separator is
// dropped unless it is part of the root ("C:\", "\"). The first element alone decides what
// the path is anchored to: "\" then "x" is "\x", not the UNC path "\\x", and "C:" then "x"
// is "C:x", relative to the current folder on C:.
std::wstring join(const std::vector<std::wstring>& elements) {
    std::wstring joined;
    for (const std::wstring& e : elements) {
        if (e.empty()) continue;
        std::wstring_view rest = e;
        if (!joined.empty() && (is_sep(joined.back()) || (joined.size() == 2 && is_drive(joined)))) {
            while (!rest.empty() && is_sep(rest.front())) rest.remove_prefix(1);
        } else if (!joined.empty()) {
            joined += L'\\';
        }
        joined += rest;
    }
    if (joined.empty()) return joined;
    Split s = split(joined);
    std::wstring out = compose(s, s.parts.size());
    return out.empty() ? std::wstring(L".") : out;
}

bool is_absolute(std::wstring_view path) {
    if (path.size() >= 2 && is_sep(path[0]) && is_sep(path[1])) return true;
    return path.size() >= 3 && is_drive_letter(path[0]) && path[1] == L':' && is_sep(path[2]);
}

std::wstring trim_temp_dir(std::wstring path) {
    bool drive_root = path.size() == 3 && is_drive_letter(path[0]) && path[1] == L':';
    if (!path.empty() && path.back() == L'\\' && !drive_root) path.pop_back();
    return path;
}

std::vector<std::wstring> directory_levels(std::wstring_view path) {
    Split s = split(path);
    std::vector<std::wstring> levels;
    for (std::size_t n = 1; n <= s.parts.size(); ++n) levels.push_back(compose(s, n));
    return levels;
}

}  // namespace mp::win
