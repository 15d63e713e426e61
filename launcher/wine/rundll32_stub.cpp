// Stands in for rundll32.exe in the end-to-end tests: records how it was started into
// rundll32.log beside itself, instead of opening anything. When MP_STUB_WAIT names an
// event, it then waits for that event, playing a slow opener.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>

#include "tool_io.h"

namespace {

using namespace mp::tool;

// A missing handle and an invalid one both read as "none"; "unknown" means a handle is present but
// its type is not one of the three.
const char* handle_type(DWORD which) {
    HANDLE h = GetStdHandle(which);
    if (h == nullptr || h == INVALID_HANDLE_VALUE) return "none";
    switch (GetFileType(h)) {
        case FILE_TYPE_CHAR: return "char";
        case FILE_TYPE_DISK: return "disk";
        case FILE_TYPE_PIPE: return "pipe";
        default: return "unknown";
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    std::wstring log = beside_self(L"rundll32.log");

    // The raw line is logged beside the split arguments, so a reader can tell a changed command
    // line from a changed parse.
    std::string text = "cmdline=" + utf8(GetCommandLineW()) + "\n";
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    text += "argc=" + std::to_string(argc) + "\n";
    for (int i = 0; i < argc; ++i) text += "argv" + std::to_string(i) + "=" + utf8(argv[i]) + "\n";
    LocalFree(argv);
    STARTUPINFOW info{};
    info.cb = sizeof info;
    GetStartupInfoW(&info);
    char line[64];
    // The show value counts only when the flags include STARTF_USESHOWWINDOW, so both are
    // recorded. At most 28 characters are produced, well within the buffer.
    std::snprintf(line, sizeof line, "flags=0x%lx\nshow=%u\n", static_cast<unsigned long>(info.dwFlags),
                  static_cast<unsigned>(info.wShowWindow));
    text += line;
    text += std::string("stdin=") + handle_type(STD_INPUT_HANDLE) + "\n";
    text += std::string("stdout=") + handle_type(STD_OUTPUT_HANDLE) + "\n";
    text += std::string("stderr=") + handle_type(STD_ERROR_HANDLE) + "\n";
    // Written before any wait, so the start record can be read while this process is still held.
    append_file(log, text);

    wchar_t event_name[256];
    if (GetEnvironmentVariableW(L"MP_STUB_WAIT", event_name, 256) > 0) {
        HANDLE event = OpenEventW(SYNCHRONIZE, FALSE, event_name);
        // An event that cannot be opened, or two minutes without a signal, gives released=0. The
        // driver's event is manual-reset, so a signal sent before this wait begins still counts.
        bool released = event && WaitForSingleObject(event, 120000) == WAIT_OBJECT_0;
        if (event) CloseHandle(event);
        append_file(log, released ? "released=1\n" : "released=0\n");
    }
    return 0;
}
