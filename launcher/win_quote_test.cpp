#include "win_quote.h"

#include <gtest/gtest.h>

namespace mp::win {
namespace {

TEST(WinQuote, FollowsTheCommandLineToArgvRules) {
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"", L"\"\""},
        {L"url.dll,FileProtocolHandler", L"url.dll,FileProtocolHandler"},
        {L"C:\\Users\\Zo\u00eb\\x.html", L"C:\\Users\\Zo\u00eb\\x.html"},
        {L"C:\\Users\\A B\\x.html", L"\"C:\\Users\\A B\\x.html\""},
        {L"a\tb", L"\"a\tb\""},
        // a quote is escaped, and so are the backslashes right before it
        {L"a\"b", L"a\\\"b"},
        {L"a\\\\\"b", L"a\\\\\\\\\\\"b"},
        {L"a b\"", L"\"a b\\\"\""},
        // backslashes elsewhere are literal; before the closing quote they double
        {L"C:\\dir\\", L"C:\\dir\\"},
        {L"C:\\my dir\\", L"\"C:\\my dir\\\\\""},
        {L"\\\\server\\share", L"\\\\server\\share"},
    };
    for (const auto& [arg, quoted] : cases) EXPECT_EQ(quote_argument(arg), quoted) << testing::PrintToString(arg);
}

TEST(WinQuote, CommandLineJoinsWithSingleSpaces) {
    EXPECT_EQ(command_line({L"rundll32", L"url.dll,FileProtocolHandler", L"C:\\Users\\A B\\x.html"}),
              L"rundll32 url.dll,FileProtocolHandler \"C:\\Users\\A B\\x.html\"");
    EXPECT_EQ(command_line({L"p", L"", L"x"}), L"p \"\" x");
}

}  // namespace
}  // namespace mp::win
