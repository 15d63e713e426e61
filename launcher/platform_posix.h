#pragma once

#include "platform.h"

namespace mp {

// Linux and macOS: paths are bytes, the opener is found on PATH and detached.
class PosixPlatform final : public BasicPlatform<char> {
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
