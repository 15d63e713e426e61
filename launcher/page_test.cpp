#include "page.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

// MP_PAGE_FILE is the page the build embedded, passed in by the build.
TEST(Page, EmbeddedBytesEqualThePageFile) {
    std::ifstream in(MP_PAGE_FILE, std::ios::binary);
    ASSERT_TRUE(in) << "cannot read " << MP_PAGE_FILE;
    std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::span<const unsigned char> embedded = mp::page_bytes();
    ASSERT_EQ(embedded.size(), file.size()) << "rebuild after the page changed";
    EXPECT_TRUE(std::equal(file.begin(), file.end(), embedded.begin()));
}
