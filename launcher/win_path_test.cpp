#include "win_path.h"

#include <gtest/gtest.h>

namespace mp::win {
namespace {

struct JoinCase {
    std::vector<std::wstring> elements;
    std::wstring expected;
};

TEST(WinPathJoin, NormalisesByTextAlone) {
    const JoinCase cases[] = {
        {{L"C:\\Users\\Zo\u00eb\\AppData\\Local", L"Quenlar", L"MetricPrefixes"},
         L"C:\\Users\\Zo\u00eb\\AppData\\Local\\Quenlar\\MetricPrefixes"},
        // trailing separator and forward slashes give the clean path
        {{L"C:\\L\\", L"Quenlar"}, L"C:\\L\\Quenlar"},
        {{L"C:/L/x", L"Quenlar"}, L"C:\\L\\x\\Quenlar"},
        {{L"C:\\\\L//\\x\\", L"\\f"}, L"C:\\L\\x\\f"},
        {{L"C:\\L\\x\\"}, L"C:\\L\\x"},
        // empty elements add nothing
        {{L"", L"Quenlar", L"", L"f"}, L"Quenlar\\f"},
        {{L"", L""}, L""},
        // "." disappears, ".." removes the element before it
        {{L"C:\\a\\.\\b", L"."}, L"C:\\a\\b"},
        {{L"C:\\a\\b\\..", L"c"}, L"C:\\a\\c"},
        {{L"a", L".."}, L"."},
        // a drive root keeps its single separator, and ".." stops there
        {{L"C:\\", L"f.html"}, L"C:\\f.html"},
        {{L"C:\\"}, L"C:\\"},
        {{L"C:/"}, L"C:\\"},
        {{L"C:\\..\\..\\a"}, L"C:\\a"},
        {{L"\\a\\..\\..\\b"}, L"\\b"},
        // UNC paths keep both leading separators, and ".." stops at the share
        {{L"\\\\server\\share\\x", L"y"}, L"\\\\server\\share\\x\\y"},
        {{L"//server/share/x"}, L"\\\\server\\share\\x"},
        {{L"\\\\server\\share\\..\\..\\y"}, L"\\\\server\\share\\y"},
        {{L"\\\\server\\share\\"}, L"\\\\server\\share"},
        // relative paths may start above where they are
        {{L"..\\a", L"b"}, L"..\\a\\b"},
        {{L"a\\..\\..\\b"}, L"..\\b"},
        {{L"C:a\\..\\..\\b"}, L"C:..\\b"},
        // the first element decides the anchor: no UNC path from "\", no root from "C:"
        {{L"\\", L"Quenlar"}, L"\\Quenlar"},
        {{L"/", L"\\x"}, L"\\x"},
        {{L"C:", L"x"}, L"C:x"},
        {{L"C:", L"\\x"}, L"C:x"},
        {{L"\\\\", L"server", L"share", L".."}, L"\\\\server\\share"},
        // a relative name that looks like a drive stays relative
        {{L"a\\..\\C:\\x"}, L".\\C:\\x"},
    };
    for (const JoinCase& c : cases) {
        EXPECT_EQ(join(c.elements), c.expected) << "first element: " << testing::PrintToString(c.elements[0]);
    }
}

TEST(WinPath, TrimTempDirKeepsOnlyADriveRootsBackslash) {
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"C:\\Users\\Zo\u00eb\\AppData\\Local\\Temp\\", L"C:\\Users\\Zo\u00eb\\AppData\\Local\\Temp"},
        {L"C:\\Temp", L"C:\\Temp"},
        {L"C:\\", L"C:\\"},
        {L"\\\\server\\share\\", L"\\\\server\\share"},
        {L"", L""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(trim_temp_dir(in), out);
}

TEST(WinPath, AbsoluteMeansDriveAndRootOrUnc) {
    const std::pair<std::wstring, bool> cases[] = {
        {L"C:\\Windows", true}, {L"c:/bin", true},   {L"\\\\server\\share", true}, {L"C:", false},
        {L"C:bin", false},      {L"\\bin", false},   {L"bin", false},              {L".\\bin", false},
        {L"", false},
    };
    for (const auto& [path, absolute] : cases) EXPECT_EQ(is_absolute(path), absolute) << testing::PrintToString(path);
}

TEST(WinPath, DirectoryLevelsStartBelowTheRoot) {
    EXPECT_EQ(directory_levels(L"C:\\a\\b"), (std::vector<std::wstring>{L"C:\\a", L"C:\\a\\b"}));
    EXPECT_EQ(directory_levels(L"\\\\srv\\sh\\a"), (std::vector<std::wstring>{L"\\\\srv\\sh\\a"}));
    EXPECT_EQ(directory_levels(L"a\\b"), (std::vector<std::wstring>{L"a", L"a\\b"}));
    EXPECT_EQ(directory_levels(L"C:\\"), (std::vector<std::wstring>{}));
}

}  // namespace
}  // namespace mp::win
