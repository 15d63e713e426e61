// Stands in for the user's browser in the end-to-end tests through the real Windows shell:
// registered as the program that opens .html and .htm files, it records what it was handed
// into browser.log beside itself, instead of showing anything: the command line, the file
// argument, that file's long path and the size of the file it finds there.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "tool_io.h"

namespace {

using namespace mp::tool;

std::wstring long_path(const std::wstring& path) {
    DWORD n = GetLongPathNameW(path.c_str(), nullptr, 0);
    if (n == 0) return {};
    std::wstring out(n, L'\0');
    n = GetLongPathNameW(path.c_str(), out.data(), n);
    out.resize(n < out.size() ? n : 0);
    return out;
}

long long file_size(const std::wstring& path) {
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                           nullptr);
    if (h == INVALID_HANDLE_VALUE) return -1;
    LARGE_INTEGER size{};
    BOOL ok = GetFileSizeEx(h, &size);
    CloseHandle(h);
    return ok ? size.QuadPart : -1;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    std::wstring arg = argc > 1 ? argv[1] : L"";
    LocalFree(argv);
    // One write per start, so a reader never sees half a record.
    append_file(beside_self(L"browser.log"), "cmdline=" + utf8(GetCommandLineW()) + "\narg=" + utf8(arg) +
                                                 "\nlong=" + utf8(long_path(arg)) +
                                                 "\nsize=" + std::to_string(file_size(arg)) + "\n");
    return 0;
}
