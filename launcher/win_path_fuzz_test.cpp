// Generated inputs for Windows path joining: seeded, so a failure repeats exactly, and
// bounded, so it runs in well under a second. The elements come from the text that makes
// paths interesting (separators of both kinds, ".", "..", drives, UNC roots, non-ASCII),
// and every result is checked against what a normalised path must look like.
#include "win_path.h"

#include "test_draws.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace mp::win {
namespace {

const std::wstring kPieces[] = {
    L"\\", L"/", L"\\\\", L".", L"..", L"C:", L"c:", L"Z:", L":", L"\\\\server\\share", L"//srv/sh",
    L"a", L"bc", L"x.html", L" ", L"\u00e9", L"\u65e5\u672c", L"\U0001F600", L"..\\", L".\\", L"",
};

std::vector<std::wstring> generate(Draws& d) {
    std::vector<std::wstring> elements(d.below(6));
    for (std::wstring& e : elements) {
        for (std::size_t n = d.below(5); n > 0; --n) e += kPieces[d.below(std::size(kPieces))];
    }
    return elements;
}

bool is_sep(wchar_t c) { return c == L'\\' || c == L'/'; }
bool is_drive(std::wstring_view p) {
    return p.size() >= 2 && p[1] == L':' && ((p[0] >= L'A' && p[0] <= L'Z') || (p[0] >= L'a' && p[0] <= L'z'));
}

// What a path is anchored to, and how much of its text that anchor takes.
enum class Anchor { none, relative, drive_relative, current_drive_root, drive_root, unc };
struct Rooted {
    Anchor anchor;
    std::wstring_view root;
    std::wstring_view rest;
};

Rooted anchor_of(std::wstring_view p) {
    std::size_t n = 0;
    Anchor a = Anchor::relative;
    if (p.empty()) {
        a = Anchor::none;
    } else if (p.size() >= 2 && is_sep(p[0]) && is_sep(p[1])) {
        // "\\server\share": the server and share names belong to the root
        a = Anchor::unc;
        n = 2;
        for (int names = 0; names < 2 && n < p.size(); ++names) {
            while (n < p.size() && is_sep(p[n])) ++n;
            while (n < p.size() && !is_sep(p[n])) ++n;
        }
    } else if (is_drive(p)) {
        a = p.size() > 2 && is_sep(p[2]) ? Anchor::drive_root : Anchor::drive_relative;
        n = a == Anchor::drive_root ? 3 : 2;
    } else if (is_sep(p[0])) {
        a = Anchor::current_drive_root;
        n = 1;
    }
    return {a, p.substr(0, n), p.substr(n)};
}

std::vector<std::wstring_view> names_of(std::wstring_view rest) {
    std::vector<std::wstring_view> names;
    if (!rest.empty() && rest.front() == L'\\') rest.remove_prefix(1);  // after a UNC share
    if (rest.empty()) return names;
    for (std::size_t i = 0;;) {
        std::size_t j = rest.find(L'\\', i);
        names.push_back(rest.substr(i, j == std::wstring_view::npos ? std::wstring_view::npos : j - i));
        if (j == std::wstring_view::npos) return names;
        i = j + 1;
    }
}

std::wstring show(const std::vector<std::wstring>& elements) {
    std::wstring out = L"{";
    for (const std::wstring& e : elements) out += L" [" + e + L"]";
    return out + L" }";
}

// Returns what is wrong with join(elements), or nothing.
std::wstring violation(const std::vector<std::wstring>& elements) {
    std::wstring joined = join(elements);
    std::wstring_view first;
    for (const std::wstring& e : elements) {
        if (!e.empty()) {
            first = e;
            break;
        }
    }
    if (first.empty()) return joined.empty() ? L"" : L"no elements, yet a path";
    if (joined.find(L'/') != std::wstring::npos) return L"a forward slash is left";

    // Joining never changes what the first element is anchored to.
    Rooted in = anchor_of(first), out = anchor_of(joined);
    if (in.anchor != out.anchor) return L"the anchor changed";
    if ((in.anchor == Anchor::drive_root || in.anchor == Anchor::drive_relative) && in.root[0] != out.root[0]) {
        return L"the drive changed";
    }

    // Below the root: no empty names (repeated or trailing separators), no ".", and ".."
    // only as a leading run of a path that has no root to stop at.
    std::vector<std::wstring_view> names = names_of(out.rest);
    bool can_climb = out.anchor == Anchor::relative || out.anchor == Anchor::drive_relative;
    bool climbing = can_climb;
    for (std::size_t k = 0; k < names.size(); ++k) {
        std::wstring_view name = names[k];
        if (name.empty()) return L"a repeated or trailing separator";
        // "." stands alone for "here", or keeps a name like "C:x" from reading as a drive
        bool dot_allowed = out.anchor == Anchor::relative && k == 0 &&
                           (names.size() == 1 || (names.size() > 1 && is_drive(names[1])));
        if (name == L"." && !dot_allowed) return L"a \".\" is left";
        if (name == L"..") {
            if (!climbing) return L"a \"..\" is left below a name or a root";
        } else {
            climbing = false;
        }
    }

    if (join({joined}) != joined) return L"joining the result again changes it";
    // Joining in steps gives the same as joining at once, as the launcher joins a folder
    // first and the file name into it afterwards.
    for (std::size_t k = 1; k < elements.size(); ++k) {
        std::vector<std::wstring> steps{join({elements.begin(), elements.begin() + k})};
        steps.insert(steps.end(), elements.begin() + k, elements.end());
        if (join(steps) != joined) return L"joining in steps gives a different path";
    }

    std::vector<std::wstring> levels = directory_levels(joined);
    for (const std::wstring& level : levels) {
        if (joined.compare(0, level.size(), level) != 0) return L"a directory level is not a prefix of the path";
    }
    if (!names.empty() && joined != L"." && (levels.empty() || levels.back() != joined)) return L"the last level is not the path";
    return L"";
}

TEST(WinPathGenerated, JoinGivesNormalisedPathsThatKeepTheirAnchor) {
    Draws d{20240611};
    int failures = 0;
    for (int round = 0; round < 30000 && failures < 10; ++round) {
        std::vector<std::wstring> elements = generate(d);
        std::wstring wrong = violation(elements);
        if (wrong.empty()) continue;
        ++failures;
        ADD_FAILURE() << testing::PrintToString(wrong) << " for " << testing::PrintToString(show(elements))
                      << " -> " << testing::PrintToString(join(elements));
    }
}

}  // namespace
}  // namespace mp::win
