#include "platform_posix.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "posix_path.h"

extern char** environ;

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

// The opener gets no descriptor of the launcher's beyond its three standard ones, not even
// one the launcher itself inherited without close-on-exec.
void keep_descriptors_from_child(posix_spawn_file_actions_t& actions, short& flags) {
#if defined(__APPLE__)
    (void)actions;
    flags |= POSIX_SPAWN_CLOEXEC_DEFAULT;
#elif defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 34)
    (void)flags;
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#else
    (void)actions;
    (void)flags;
    struct rlimit files {};
    int limit = ::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < 65536 ? static_cast<int>(files.rlim_cur)
                                                                                  : 65536;
    for (int fd = 3; fd < limit; ++fd) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
#endif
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

// xdg-open and open take any bytes as a path.
std::string PosixPlatform::opener_path(const String& path) { return path; }

// The opener runs in a session of its own, with no terminal to write to, and outlives the
// launcher. The launcher does not wait for it: it ends at once, and the opener is then
// reaped by the system, so no zombie is left behind.
bool PosixPlatform::start_hidden(const String& program, const std::vector<String>& args) {
    std::string found = find_on_path(program);
    if (found.empty()) return false;

    std::vector<std::string> strings{program};
    strings.insert(strings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& s : strings) argv.push_back(s.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    if (posix_spawn_file_actions_init(&actions) != 0) return false;
    if (posix_spawnattr_init(&attributes) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return false;
    }
    short flags = 0;
#ifdef POSIX_SPAWN_SETSID
    flags |= POSIX_SPAWN_SETSID;
#endif
    keep_descriptors_from_child(actions, flags);
    bool ok = posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0) == 0 &&
              posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0) == 0 &&
              posix_spawn_file_actions_adddup2(&actions, 1, 2) == 0 && posix_spawnattr_setflags(&attributes, flags) == 0;
    pid_t child = 0;
    ok = ok && posix_spawn(&child, found.c_str(), &actions, &attributes, argv.data(), environ) == 0;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return ok;
}

}  // namespace mp
