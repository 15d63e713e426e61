#pragma once

#include <string>
#include <string_view>
#include <vector>

// Windows path text, handled as text only: nothing here looks at the disk, so the
// same rules hold in unit tests on any host.
namespace mp::win {

/// Joins the elements with backslashes and normalises the result (see win_path.cpp).
std::wstring join(const std::vector<std::wstring>& elements);

/// A path is absolute when it names its drive and root ("C:\...") or is a UNC path ("\\...").
bool is_absolute(std::wstring_view path);

/// Drops the trailing backslash that the temporary-directory calls add, except from a drive root.
std::wstring trim_temp_dir(std::wstring path);

/// Every level of a normalised path below its root, shortest first ("C:\a\b" -> "C:\a", "C:\a\b").
std::vector<std::wstring> directory_levels(std::wstring_view path);

}  // namespace mp::win
