#pragma once

// An in-memory platform for exercising the start-up sequence: a file tree, an environment
// and a record of what was started, with knobs for each way the real calls can fail.

#include <algorithm>
#include <cwctype>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "platform.h"
#include "posix_path.h"
#include "win_path.h"

namespace mp::testing {

template <class Char>
class FakePlatform : public BasicPlatform<Char> {
public:
    using String = std::basic_string<Char>;
    using Bytes = std::vector<unsigned char>;

    struct Node {
        bool dir = false;
        Bytes content;
        bool read_only = false;
        bool hidden = false;
    };
    struct Started {
        String program;
        std::vector<String> args;
    };

    std::map<String, String> environment;
    String temp;
    std::map<String, Node> files;  // every existing file and directory by its full path
    std::set<String> refuse_dirs;  // directories whose creation is refused
    std::set<String> write_errors; // files whose write fails half-way, leaving them empty
    std::map<String, String> opener_forms;  // paths that the opener is handed in another form
    bool can_start = true;
    std::vector<Started> started;

    String env(const String& name) override {
        for (const auto& [key, value] : environment) {
            if (same_name(key, name)) return value;
        }
        return {};
    }

    String temp_dir() override {
        return temp;
    }

    String join(const std::vector<String>& elements) override {
        if constexpr (std::is_same_v<Char, wchar_t>) {
            return win::join(elements);
        } else {
            return posix::join(elements);
        }
    }

    bool make_dirs(const String& path, unsigned) override {
        for (const String& level : levels(path)) {
            auto it = files.find(level);
            if (it != files.end()) {
                if (!it->second.dir) return false;
                continue;
            }
            if (refuse_dirs.count(level)) return false;
            files[level].dir = true;
        }
        return true;
    }

    bool write_file(const String& path, std::span<const unsigned char> bytes, unsigned) override {
        if (!parent_exists(path)) return false;
        auto it = files.find(path);
        if (it != files.end() && (it->second.dir || it->second.read_only)) return false;
        Node& node = files[path];  // an existing file keeps its attributes
        node.content.clear();
        if (write_errors.count(path)) return false;
        node.content.assign(bytes.begin(), bytes.end());
        return true;
    }

    String opener_path(const String& path) override {
        auto it = opener_forms.find(path);
        return it == opener_forms.end() ? path : it->second;
    }

    bool start_hidden(const String& program, const std::vector<String>& args) override {
        if (!can_start) return false;
        started.push_back({program, args});
        return true;
    }

    bool is_dir(const String& path) const {
        auto it = files.find(path);
        return it != files.end() && it->second.dir;
    }

    const Node* file(const String& path) const {
        auto it = files.find(path);
        return it == files.end() || it->second.dir ? nullptr : &it->second;
    }

private:
    static constexpr Char kSep = std::is_same_v<Char, wchar_t> ? Char('\\') : Char('/');

    // Windows compares variable names without regard to case, POSIX exactly.
    static bool same_name(const String& a, const String& b) {
        if constexpr (std::is_same_v<Char, wchar_t>) {
            return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
                       return std::towlower(x) == std::towlower(y);
                   });
        } else {
            return a == b;
        }
    }

    std::vector<String> levels(const String& path) const {
        if constexpr (std::is_same_v<Char, wchar_t>) {
            return win::directory_levels(path);
        } else {
            std::vector<String> out;
            for (std::size_t i = 1; i <= path.size(); ++i) {
                if (i == path.size() || path[i] == '/') out.push_back(path.substr(0, i));
            }
            return out;
        }
    }

    // A file directly in a root ("C:\x", "/x") or in the current directory needs no folder.
    bool parent_exists(const String& path) const {
        std::size_t cut = path.rfind(kSep);
        if (cut == String::npos) return true;
        String parent = path.substr(0, cut);
        if (parent.empty() || (parent.size() == 2 && parent[1] == Char(':'))) return true;
        return is_dir(parent);
    }
};

}  // namespace mp::testing
