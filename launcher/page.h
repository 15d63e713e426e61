#pragma once

#include <span>

namespace mp {

/// The page document, byte for byte as page/index.html held it at build time.
std::span<const unsigned char> page_bytes();

}  // namespace mp
