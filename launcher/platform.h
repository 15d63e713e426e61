#pragma once

#include <span>
#include <string>
#include <vector>

namespace mp {

// What the start-up sequence needs from the operating system, and nothing more.
// Char is wchar_t on Windows (UTF-16 everywhere, so any user name works) and char on
// POSIX (paths are plain bytes there).
template <class Char>
class BasicPlatform {
public:
    using String = std::basic_string<Char>;

    virtual ~BasicPlatform() = default;

    /// Value of an environment variable; empty text when it is unset.
    virtual String env(const String& name) = 0;
    /// The per-user temporary directory; empty text when the system cannot tell.
    virtual String temp_dir() = 0;
    /// Joins path elements into one normalised path; empty elements add nothing.
    virtual String join(const std::vector<String>& elements) = 0;
    /// Creates every missing level of a directory path, parents first; true when it is a directory.
    virtual bool make_dirs(const String& path, unsigned mode) = 0;
    /// Replaces a file's content with the bytes, reusing an existing file; any failed step fails.
    virtual bool write_file(const String& path, std::span<const unsigned char> bytes, unsigned mode) = 0;
    /// The form of an existing file's path to hand to the opener: one that the opener reads
    /// back as that same file.
    virtual String opener_path(const String& path) = 0;
    /// Starts a program with the arguments (not counting its name), hidden, without waiting.
    virtual bool start_hidden(const String& program, const std::vector<String>& args) = 0;
};

}  // namespace mp
