/*
 * Looks up the bare name rundll32 on a disk held in memory, so no real folder or environment
 * variable affects the outcome. Each row of one table gives a search context, a set of files and
 * the path expected back. The loop turns the files into a Disk, passes its two lambdas to
 * find_program as a FileProbe and compares the whole optional. Letter case is folded only inside
 * the disk, so the expected strings still pin the exact spelling of the result.
 */
#include "program_lookup.h"

#include <gtest/gtest.h>

#include <cwctype>
#include <map>

namespace mp::win {
namespace {

std::wstring lower(std::wstring s) {
    for (wchar_t& c : s) c = static_cast<wchar_t>(std::towlower(c));
    return s;
}

// Files by path (any letter case), each with the identity of the file it is;
// two paths with the same identity are hard links to one file.
struct Disk {
    // Keys have to be in lower case already: lookups fold only the path they are asked about, so a
    // key such as "C:\a\x.exe" would never be found.
    std::map<std::wstring, int> ids;

    // Both lambdas hold a pointer to this Disk, so it must outlive the returned probe and stay
    // where it is.
    FileProbe probe() const {
        return {[this](const std::wstring& p) { return ids.count(lower(p)) > 0; },
                [this](const std::wstring& a, const std::wstring& b) {
                    auto x = ids.find(lower(a)), y = ids.find(lower(b));
                    // A path that is not on the disk equals nothing, not even itself. The end
                    // checks come first because an end iterator must not be dereferenced.
                    return x != ids.end() && y != ids.end() && x->second == y->second;
                }};
    }
};

struct Case {
    const char* name;
    SearchContext context;
    std::map<std::wstring, int> files;
    // nullopt covers both a missing program and a refused search, so the row's name is what tells
    // the two apart.
    std::optional<std::wstring> expected;
};

const std::wstring kSys = L"C:\\Windows\\System32";
const std::wstring kSysExe = L"C:\\Windows\\System32\\rundll32.exe";
const std::wstring kCwd = L"C:\\Users\\Zo\u00eb\\Downloads";

TEST(ProgramLookup, TrustsOnlyAbsolutePathEntries) {
    // An extension in the result is spelled as in PATHEXT, not as on the disk: ".COM;.EXE" with
    // c:\a\rundll32.exe present gives "C:\a\rundll32.EXE". Identities decide the refusals: "bin"
    // holding file 2 ahead of System32 holding file 1 gives nullopt, while ".\sys" holding file 1
    // as well still gives the System32 path. The rows on relative entries set no_current_dir, so
    // that the current directory plays no part in them.
    const Case cases[] = {
        {"found through PATH", {kSys, L"", false, kCwd}, {{lower(kSysExe), 1}}, kSysExe},
        {"missing everywhere", {kSys, L"", false, kCwd}, {}, std::nullopt},
        {"empty PATH entries are skipped", {L";;" + kSys + L";", L"", false, kCwd}, {{lower(kSysExe), 1}}, kSysExe},
        {"PATH order decides", {L"C:\\a;C:\\b", L"", false, kCwd},
         {{L"c:\\a\\rundll32.exe", 1}, {L"c:\\b\\rundll32.exe", 2}}, L"C:\\a\\rundll32.exe"},
        {"folders before extensions", {L"C:\\a;C:\\b", L".COM;.EXE", false, kCwd},
         {{L"c:\\a\\rundll32.exe", 1}, {L"c:\\b\\rundll32.com", 2}}, L"C:\\a\\rundll32.EXE"},
        {"PATHEXT order within a folder", {L"C:\\a", L".EXE;.COM", false, kCwd},
         {{L"c:\\a\\rundll32.exe", 1}, {L"c:\\a\\rundll32.com", 2}}, L"C:\\a\\rundll32.EXE"},
        {"empty PATHEXT means .com first", {L"C:\\a", L"", false, kCwd},
         {{L"c:\\a\\rundll32.exe", 1}, {L"c:\\a\\rundll32.com", 2}}, L"C:\\a\\rundll32.com"},
        {"empty PATHEXT reaches .cmd", {L"C:\\a", L"", false, kCwd}, {{L"c:\\a\\rundll32.cmd", 1}},
         L"C:\\a\\rundll32.cmd"},
        {"set PATHEXT replaces the default", {L"C:\\a", L".EXE", false, kCwd}, {{L"c:\\a\\rundll32.com", 1}},
         std::nullopt},
        {"the bare name is never tried", {L"C:\\a", L"", false, kCwd}, {{L"c:\\a\\rundll32", 1}}, std::nullopt},
        // the current directory
        {"copy in the current directory refuses", {kSys, L"", false, kCwd},
         {{lower(kSysExe), 1}, {lower(kCwd) + L"\\rundll32.exe", 2}}, std::nullopt},
        {"other extension in the current directory refuses", {kSys, L"", false, kCwd},
         {{lower(kSysExe), 1}, {lower(kCwd) + L"\\rundll32.bat", 2}}, std::nullopt},
        {"copy only in the current directory", {L"C:\\a", L"", false, kCwd},
         {{lower(kCwd) + L"\\rundll32.exe", 2}}, std::nullopt},
        {"current directory holding the very file", {kSys, L"", false, kSys}, {{lower(kSysExe), 1}}, kSysExe},
        {"hard link in the current directory", {kSys, L"", false, kCwd},
         {{lower(kSysExe), 1}, {lower(kCwd) + L"\\rundll32.exe", 1}}, kSysExe},
        {"NoDefaultCurrentDirectoryInExePath skips it", {kSys, L"", true, kCwd},
         {{lower(kSysExe), 1}, {lower(kCwd) + L"\\rundll32.exe", 2}}, kSysExe},
        // relative PATH entries
        {"relative entry before the absolute one refuses", {L"bin;" + kSys, L"", true, kCwd},
         {{lower(kSysExe), 1}, {L"bin\\rundll32.exe", 2}}, std::nullopt},
        {"root-relative entry is not absolute", {L"\\bin;" + kSys, L"", true, kCwd},
         {{lower(kSysExe), 1}, {L"\\bin\\rundll32.exe", 2}}, std::nullopt},
        {"drive-relative entry is not absolute", {L"C:bin;" + kSys, L"", true, kCwd},
         {{lower(kSysExe), 1}, {L"c:bin\\rundll32.exe", 2}}, std::nullopt},
        {"relative entry holding the very file", {L".\\sys;" + kSys, L"", true, kCwd},
         {{lower(kSysExe), 1}, {L"sys\\rundll32.exe", 1}}, kSysExe},
        {"relative entry alone", {L"bin", L"", true, kCwd}, {{L"bin\\rundll32.exe", 2}}, std::nullopt},
        {"relative entry after the absolute match is not looked at", {kSys + L";bin", L"", true, kCwd},
         {{lower(kSysExe), 1}, {L"bin\\rundll32.exe", 2}}, kSysExe},
        {"search stops at the first absolute match", {L"C:\\a;C:\\b;bin", L"", true, kCwd},
         {{L"c:\\a\\rundll32.exe", 1}, {L"c:\\b\\rundll32.exe", 2}, {L"bin\\rundll32.exe", 3}},
         L"C:\\a\\rundll32.exe"},
    };
    for (const Case& c : cases) {
        // The named local keeps the disk alive for the whole call that uses its probe.
        Disk disk{c.files};
        EXPECT_EQ(find_program(L"rundll32", c.context, disk.probe()), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace mp::win
