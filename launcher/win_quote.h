#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mp::win {

/// Quotes one argument so that CommandLineToArgvW and the C runtime read it back unchanged.
std::wstring quote_argument(std::wstring_view arg);

/// The quoted arguments joined by single spaces, ready for CreateProcessW.
std::wstring command_line(const std::vector<std::wstring>& args);

// The system's ANSI code page and short names, seen through three calls so that the rule
// can be tested without them.
struct AnsiProbe {
    /// The text in the ANSI code page, refusing best-fit look-alikes: nothing when a
    /// character has no exact counterpart.
    std::function<std::optional<std::string>(const std::wstring&)> narrow;
    /// Text in the ANSI code page back to UTF-16.
    std::function<std::wstring(const std::string&)> widen;
    /// The short (8.3) form of an existing path; nothing when the system cannot give one.
    std::function<std::optional<std::wstring>(const std::wstring&)> short_path;
};

/// The form of a file's path to put on the command line of a program that reads it in the
/// ANSI code page (rundll32 with url.dll's FileProtocolHandler, which has no Unicode entry):
/// the path itself when it survives that code page exactly, else its short form when that
/// does, else the path itself, which may then not open.
std::wstring ansi_safe_path(const std::wstring& path, const AnsiProbe& probe);

}  // namespace mp::win
