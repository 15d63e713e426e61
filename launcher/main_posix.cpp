// The launcher on Linux and macOS: the same start-up sequence as on Windows, with the
// desktop's own opener. Arguments are ignored and the exit status is always 0.
#include "page.h"
#include "platform_posix.h"
#include "start_up.h"

int main() {
    mp::PosixPlatform platform;
    mp::run_start_up(platform, mp::posix_conventions(), mp::page_bytes());
    return 0;
}
