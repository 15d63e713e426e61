#pragma once

#include "platform.h"

namespace mp {

// Windows through the wide-character API only, so that paths under any user name work.
class Win32Platform final : public BasicPlatform<wchar_t> {
public:
    String env(const String& name) override;
    String temp_dir() override;
    String join(const std::vector<String>& elements) override;
    bool make_dirs(const String& path, unsigned mode) override;
    bool write_file(const String& path, std::span<const unsigned char> bytes, unsigned mode) override;
    String opener_path(const String& path) override;
    bool start_hidden(const String& program, const std::vector<String>& args) override;
};

}  // namespace mp
