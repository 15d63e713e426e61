// Test driver for MetricPrefixes.exe under Wine, where the environment otherwise comes
// from the prefix's registry rather than from the test.
//
//   mp-driver.exe run <case file>
//     The case file (UTF-8, one key=value per line) gives program=, cwd=, env=NAME=VALUE
//     (repeatable; the launcher gets exactly these), arg= (repeatable), release=<event>
//     and result=<file>. The launcher runs in a job object; the driver waits for it, then
//     sets the release event, then waits until every process in the job has ended, and
//     writes exit=, ended_before_release= and all_done= to the result file.
//   mp-driver.exe attrib <out file> <path> [+h] [+r] [-r]
//     Changes the file's attributes and writes hidden= and readonly= to the out file.
//   mp-driver.exe short <out file> <path>
//     Writes short= with the short (8.3) form of the path to the out file.
//   mp-driver.exe desktop <ready file>
//     Keeps the desktop up until the Wine session ends, as the user's shell keeps it on
//     Windows; writes desktop=1 to the ready file once it is there. Otherwise the first
//     process that needs it (rundll32 in the shell's open) starts Wine's explorer.exe, which
//     takes seconds and stays in the launcher's job.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "tool_io.h"

namespace {

using namespace mp::tool;

// Bounds that only a hang reaches; they keep a broken launcher from stalling the tests.
constexpr DWORD kLauncherBoundMs = 120000;
constexpr DWORD kJobBoundMs = 120000;

std::wstring quoted(const std::wstring& arg) { return L"\"" + arg + L"\""; }

int run(const std::wstring& case_file) {
    std::string text;
    if (!read_file(case_file, text)) return 2;
    std::wstring program, cwd, release, result, args;
    std::wstring environment;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::wstring line = wide(text.substr(start, end - start));
        start = end + 1;
        std::size_t eq = line.find(L'=');
        if (eq == std::wstring::npos) continue;
        std::wstring key = line.substr(0, eq), value = line.substr(eq + 1);
        if (key == L"program") program = value;
        else if (key == L"cwd") cwd = value;
        else if (key == L"release") release = value;
        else if (key == L"result") result = value;
        else if (key == L"arg") args += L" " + quoted(value);
        else if (key == L"env") environment += value + L'\0';
    }
    if (program.empty() || result.empty()) return 2;
    environment += L'\0';
    if (environment.size() == 1) environment += L'\0';

    HANDLE event = release.empty() ? nullptr : CreateEventW(nullptr, TRUE, FALSE, release.c_str());
    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);

    std::wstring command = quoted(program) + args;
    STARTUPINFOW info{};
    info.cb = sizeof info;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE,
                        CREATE_SUSPENDED | CREATE_UNICODE_ENVIRONMENT, environment.data(),
                        cwd.empty() ? nullptr : cwd.c_str(), &info, &process)) {
        write_file(result, "started=0\nerror=" + std::to_string(GetLastError()) + "\n");
        return 1;
    }
    AssignProcessToJobObject(job, process.hProcess);
    ResumeThread(process.hThread);

    bool ended = WaitForSingleObject(process.hProcess, kLauncherBoundMs) == WAIT_OBJECT_0;
    if (event) SetEvent(event);
    if (!ended) WaitForSingleObject(process.hProcess, kLauncherBoundMs);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);

    bool all_done = false;
    for (DWORD waited = 0; waited < kJobBoundMs; waited += 20) {
        JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounting{};
        if (QueryInformationJobObject(job, JobObjectBasicAccountingInformation, &accounting, sizeof accounting,
                                      nullptr) &&
            accounting.ActiveProcesses == 0) {
            all_done = true;
            break;
        }
        Sleep(20);
    }
    write_file(result, "started=1\nexit=" + std::to_string(code) + "\nended_before_release=" +
                           (ended ? "1" : "0") + "\nall_done=" + (all_done ? "1" : "0") + "\n");
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    CloseHandle(job);
    if (event) CloseHandle(event);
    return 0;
}

int attrib(const std::wstring& out, const std::wstring& path, const std::vector<std::wstring>& changes) {
    DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return 2;
    for (const std::wstring& c : changes) {
        DWORD bit = c.size() == 2 && c[1] == L'h' ? FILE_ATTRIBUTE_HIDDEN : FILE_ATTRIBUTE_READONLY;
        attributes = c[0] == L'+' ? attributes | bit : attributes & ~bit;
    }
    if (!changes.empty() && !SetFileAttributesW(path.c_str(), attributes)) return 2;
    attributes = GetFileAttributesW(path.c_str());
    return write_file(out, std::string("hidden=") + (attributes & FILE_ATTRIBUTE_HIDDEN ? "1" : "0") +
                               "\nreadonly=" + (attributes & FILE_ATTRIBUTE_READONLY ? "1" : "0") + "\n")
               ? 0
               : 2;
}

int short_form(const std::wstring& out, const std::wstring& path) {
    wchar_t buffer[MAX_PATH * 4];
    DWORD n = GetShortPathNameW(path.c_str(), buffer, MAX_PATH * 4);
    if (n == 0 || n >= MAX_PATH * 4) return 2;
    return write_file(out, "short=" + utf8(std::wstring(buffer, n)) + "\n") ? 0 : 2;
}

[[noreturn]] void hold_desktop(const std::wstring& ready) {
    if (GetDesktopWindow()) write_file(ready, "desktop=1\n");
    for (;;) Sleep(INFINITE);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    const std::vector<std::wstring> args = program_arguments();
    if (args.size() == 3 && args[1] == L"run") return run(args[2]);
    if (args.size() >= 4 && args[1] == L"attrib") {
        return attrib(args[2], args[3], std::vector<std::wstring>(args.begin() + 4, args.end()));
    }
    if (args.size() == 4 && args[1] == L"short") return short_form(args[2], args[3]);
    if (args.size() == 3 && args[1] == L"desktop") hold_desktop(args[2]);
    return 2;
}
