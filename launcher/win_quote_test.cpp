/*
 * Table-driven checks that quoting produces the exact text expected and that a path gives way to
 * its short form only where that helps. The quoting cases are plain string comparisons. For the
 * path cases, narrow_1252 and widen_1252 play the system's conversions and a lambda hands back the
 * row's short form, so each row fixes both what the system answers and which path must come back.
 */
#include "win_quote.h"

#include <gtest/gtest.h>

#include <map>

namespace mp::win {
namespace {

TEST(WinQuote, FollowsTheCommandLineToArgvRules) {
    // Each pair is the raw argument and its quoted form, both with C++ escaping on top. Two
    // backslashes before a quote become 2 * 2 + 1 = 5, then the quote itself.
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
    // An empty argument has to leave a visible pair of quotes, or the parser would see two
    // arguments here instead of three.
    EXPECT_EQ(command_line({L"p", L"", L"x"}), L"p \"\" x");
}

// Windows-1252 as the ANSI code page: Latin-1, and a few of the signs it keeps at 0x80 to
// 0x9F. Windows' own conversion refuses best-fit look-alikes when asked to; this one lets
// some through unreported, to show that the way back alone catches them.
const std::map<wchar_t, char> kHigh = {{L'\u20ac', '\x80'}, {L'\u0152', '\x8c'}, {L'\u2013', '\x96'}};
// Both narrow without complaint but widen to plain ASCII, so the comparison with the original text
// fails. The second would even turn part of a name into a path separator.
const std::map<wchar_t, char> kLookAlikes = {{L'\u03a9', 'O'}, {L'\uff3c', '\\'}};

std::optional<std::string> narrow_1252(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text) {
        // 0x80 to 0x9F is left out of the direct range, since those bytes stand for other
        // characters. Surrogates match no branch, so one of them makes the whole text fail.
        if (c < 0x80 || (c >= 0xa0 && c <= 0xff)) out += static_cast<char>(c);
        else if (kHigh.count(c)) out += kHigh.at(c);
        else if (kLookAlikes.count(c)) out += kLookAlikes.at(c);
        else return std::nullopt;
    }
    return out;
}

std::wstring widen_1252(const std::string& text) {
    std::wstring out;
    for (char c : text) {
        // Without the unsigned step a signed char would sign-extend: byte 0xEB would become 0xFFEB
        // instead of 0x00EB.
        wchar_t w = static_cast<unsigned char>(c);
        for (const auto& [wide, byte] : kHigh) {
            if (byte == c) w = wide;
        }
        out += w;
    }
    return out;
}

TEST(WinQuote, AnsiSafePathKeepsThePathWheneverTheCodePageHoldsIt) {
    const std::wstring tail = L"\\AppData\\Local\\Quenlar\\MetricPrefixes\\QNE_Metric_Prefixes.html";
    const std::wstring short_tail = L"\\AppData\\Local\\Quenlar\\METRIC~1\\QNE_ME~1.HTM";
    const struct {
        const char* name;
        std::wstring user;                       // the folder below C:\Users
        std::optional<std::wstring> short_form;  // what the system gives as the short path
        // False covers two outcomes: the path survives by itself, or the short form is missing or
        // survives no better.
        bool opens_short;
    } cases[] = {
        {"ASCII", L"Ann Lee", L"C:\\Users\\ANNLEE~1" + short_tail, false},
        {"Western accents", L"Zo\u00eb \u00dcn\u00efcode", L"C:\\Users\\ZONICO~1" + short_tail, false},
        {"signs at 0x80 to 0x9F", L"\u0152uvre \u2013 \u20ac", L"C:\\Users\\UVRE~1" + short_tail, false},
        {"Greek", L"\u03a3\u03bf\u03c6\u03af\u03b1", L"C:\\Users\\8D7B~1" + short_tail, true},
        {"CJK", L"\u540d\u524d \u30c6\u30b9\u30c8", L"C:\\Users\\__~1" + short_tail, true},
        {"emoji, a surrogate pair in UTF-16", L"emoji \xd83d\xde00", L"C:\\Users\\EMOJI~1" + short_tail, true},
        {"unpaired surrogate", L"x\xd83dy", L"C:\\Users\\XY~1" + short_tail, true},
        {"look-alike \u03a9 for O", L"\u03a9mega", L"C:\\Users\\MEGA~1" + short_tail, true},
        {"fullwidth backslash for a separator", L"a\uff3cb", L"C:\\Users\\AB~1" + short_tail, true},
        {"no short form (no such file)", L"\u03a3\u03bf\u03c6\u03af\u03b1", std::nullopt, false},
        {"short form is the path (8.3 names off)", L"\u03a3\u03bf\u03c6\u03af\u03b1",
         L"C:\\Users\\\u03a3\u03bf\u03c6\u03af\u03b1" + tail, false},
        {"short form keeps a name that has none", L"\u03a3\u03bf\u03c6\u03af\u03b1",
         L"C:\\Users\\\u03a3\u03bf\u03c6\u03af\u03b1" + short_tail, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring path = L"C:\\Users\\" + c.user + tail;
        // The lambda refers to this row and its path, so the probe must not outlive the iteration.
        // Its check runs only when the path itself fails the round trip.
        AnsiProbe probe{narrow_1252, widen_1252, [&](const std::wstring& p) {
                            EXPECT_EQ(p, path);
                            return c.short_form;
                        }};
        // The short form is dereferenced only in rows that expect it, and all of those supply one.
        EXPECT_EQ(ansi_safe_path(path, probe), c.opens_short ? *c.short_form : path);
    }
}

}  // namespace
}  // namespace mp::win
