/*
 * Checks join against a table of element lists and exact expected paths, including doubled slashes
 * and empty elements.
 */
#include "posix_path.h"

#include <gtest/gtest.h>

namespace mp::posix {
namespace {

TEST(PosixPathJoin, CollapsesSeparatorsOnly) {
    // The lone "/" case guards the size check that keeps the root from becoming empty.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"/home/zo\xc3\xab/.local/share", "Quenlar"}, "/home/zo\xc3\xab/.local/share/Quenlar"},
        {{"/d/", "/Quenlar/"}, "/d/Quenlar"},
        {{"/a//b", "", "c"}, "/a/b/c"},
        {{"", "Quenlar"}, "Quenlar"},
        {{"/", "x"}, "/x"},
        {{"/"}, "/"},
        {{"a", "..", "b"}, "a/../b"},
    };
    for (const auto& [elements, joined] : cases) EXPECT_EQ(join(elements), joined);
}

}  // namespace
}  // namespace mp::posix
