#pragma once

#include <string>
#include <vector>

namespace mp::posix {

/// Joins the elements with slashes; empty elements add nothing, repeated slashes collapse.
/// "." and ".." are left alone: through a symbolic link ".." is not the parent by text.
std::string join(const std::vector<std::string>& elements);

}  // namespace mp::posix
