#include "platform_posix.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "posix_path.h"

namespace mp {
namespace {

bool is_dir(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool is_executable_file(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// Only absolute PATH entries: a relative one would run whatever lies in the current directory.
std::string find_on_path(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string list = path ? path : "";
    std::size_t start = 0;
    for (;;) {
        std::size_t end = list.find(':', start);
        std::string dir = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!dir.empty() && dir[0] == '/') {
            std::string candidate = posix::join({dir, name});
            if (is_executable_file(candidate)) return candidate;
        }
        if (end == std::string::npos) return {};
        start = end + 1;
    }
}

void close_descriptors_from(int first, int limit) {
#if defined(__linux__) && defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 34)
    if (::close_range(static_cast<unsigned>(first), ~0u, 0) == 0) return;
#endif
    for (int fd = first; fd < limit; ++fd) ::close(fd);
}

}  // namespace

std::string PosixPlatform::env(const String& name) {
    const char* value = std::getenv(name.c_str());
    return value ? value : "";
}

std::string PosixPlatform::temp_dir() {
    std::string dir = env("TMPDIR");
    if (dir.empty()) dir = "/tmp";
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

std::string PosixPlatform::join(const std::vector<String>& elements) { return posix::join(elements); }

bool PosixPlatform::make_dirs(const String& path, unsigned mode) {
    for (std::size_t i = 1; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '/') continue;
        std::string level = path.substr(0, i);
        if (::mkdir(level.c_str(), static_cast<mode_t>(mode)) != 0 && !(errno == EEXIST && is_dir(level))) {
            return false;
        }
    }
    return is_dir(path);
}

// The fallback file sits in a directory that every user can write to, so a link or a
// file planted there by someone else must not be written through: no links followed,
// nothing but the user's own regular file with a single name. O_NONBLOCK keeps a
// planted FIFO from blocking the open; it changes nothing for a regular file.
bool PosixPlatform::write_file(const String& path, std::span<const unsigned char> bytes, unsigned mode) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, static_cast<mode_t>(mode));
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_nlink == 1 &&
              ::ftruncate(fd, 0) == 0;
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else done += static_cast<std::size_t>(n);
    }
    return ::close(fd) == 0 && ok;
}

// The opener runs as a grandchild in a session of its own: the launcher reaps the
// short-lived child at once and leaves no zombie, and the opener outlives the launcher
// without a terminal to write to.
bool PosixPlatform::start_hidden(const String& program, const std::vector<String>& args) {
    std::string found = find_on_path(program);
    if (found.empty()) return false;

    std::vector<std::string> strings{program};
    strings.insert(strings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& s : strings) argv.push_back(s.data());
    argv.push_back(nullptr);
    struct rlimit files {};
    int limit = ::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < 65536 ? static_cast<int>(files.rlim_cur)
                                                                                  : 65536;

    pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        ::setsid();
        pid_t grandchild = ::fork();
        if (grandchild != 0) ::_exit(grandchild < 0 ? 1 : 0);
        int in = ::open("/dev/null", O_RDONLY);
        int out = ::open("/dev/null", O_WRONLY);
        if (in < 0 || out < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(out, 2) < 0) ::_exit(127);
        close_descriptors_from(3, limit);
        ::execv(found.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace mp
