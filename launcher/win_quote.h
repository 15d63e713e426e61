#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mp::win {

/// Quotes one argument so that CommandLineToArgvW and the C runtime read it back unchanged.
std::wstring quote_argument(std::wstring_view arg);

/// The quoted arguments joined by single spaces, ready for CreateProcessW.
std::wstring command_line(const std::vector<std::wstring>& args);

}  // namespace mp::win
