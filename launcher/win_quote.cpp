#include "win_quote.h"

namespace mp::win {

std::wstring quote_argument(std::wstring_view arg) {
    if (arg.empty()) return L"\"\"";
    bool enclose = arg.find_first_of(L" \t") != std::wstring_view::npos;
    std::wstring out;
    if (enclose) out += L'"';
    std::size_t backslashes = 0;
    for (wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count as escapes only right before a quote, so only there are they doubled.
        out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    // Before the closing quote the trailing backslashes would escape it.
    out.append(enclose ? backslashes * 2 : backslashes, L'\\');
    if (enclose) out += L'"';
    return out;
}

std::wstring command_line(const std::vector<std::wstring>& args) {
    std::wstring out;
    for (const std::wstring& a : args) {
        if (!out.empty()) out += L' ';
        out += quote_argument(a);
    }
    return out;
}

namespace {

bool survives(const std::wstring& text, const AnsiProbe& probe) {
    // Checking the way back too catches a look-alike that the conversion let through.
    std::optional<std::string> narrow = probe.narrow(text);
    return narrow && probe.widen(*narrow) == text;
}

}  // namespace

std::wstring ansi_safe_path(const std::wstring& path, const AnsiProbe& probe) {
    if (survives(path, probe)) return path;
    std::optional<std::wstring> short_form = probe.short_path(path);
    if (short_form && survives(*short_form, probe)) return *short_form;
    return path;
}

}  // namespace mp::win
