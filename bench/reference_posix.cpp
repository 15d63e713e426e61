// Benchmark reference: the least a launcher could do on Linux or macOS. It writes the page
// bytes to the path it is given and starts the opener it is given, without looking
// anything up, without a fallback and without waiting.
//   reference_posix <page path> <opener path>
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include "page.h"

extern char** environ;

int main(int argc, char** argv) {
    if (argc < 3) return 0;
    auto bytes = mp::page_bytes();
    int fd = open(argv[1], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        for (std::size_t done = 0; done < bytes.size();) {
            ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        close(fd);
    }
    char* args[] = {argv[2], argv[1], nullptr};
    pid_t pid;
    posix_spawn(&pid, argv[2], nullptr, nullptr, args, environ);
    return 0;
}
