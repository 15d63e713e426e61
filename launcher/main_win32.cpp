// MetricPrefixes.exe: writes the page it carries and has the shell open it. A windowed
// program, so no console appears; arguments are ignored and the exit status is always 0.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "page.h"
#include "platform_win32.h"
#include "start_up.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    mp::Win32Platform platform;
    mp::run_start_up(platform, mp::windows_conventions(), mp::page_bytes());
    return 0;
}
