#include "platform_win32.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <optional>

#include "program_lookup.h"
#include "win_path.h"
#include "win_quote.h"

namespace mp {
namespace {

// The value of a variable, or nothing when it is not defined (which differs from empty).
std::optional<std::wstring> read_env(const std::wstring& name) {
    std::wstring value(64, L'\0');
    for (;;) {
        SetLastError(ERROR_SUCCESS);
        DWORD n = GetEnvironmentVariableW(name.c_str(), value.data(), static_cast<DWORD>(value.size()));
        if (n == 0) {
            if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
            return std::wstring();
        }
        if (n < value.size()) {
            value.resize(n);
            return value;
        }
        value.resize(n);  // n counts the terminating null here
    }
}

bool is_dir(const std::wstring& path) {
    DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool is_file(const std::wstring& path) {
    DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Same volume and file index: the same file whatever the letter case or hard link.
bool same_file(const std::wstring& a, const std::wstring& b) {
    BY_HANDLE_FILE_INFORMATION info[2] = {};
    const std::wstring* paths[2] = {&a, &b};
    for (int k = 0; k < 2; ++k) {
        HANDLE h = CreateFileW(paths[k]->c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (h == INVALID_HANDLE_VALUE) return false;
        BOOL ok = GetFileInformationByHandle(h, &info[k]);
        CloseHandle(h);
        if (!ok) return false;
    }
    return info[0].dwVolumeSerialNumber == info[1].dwVolumeSerialNumber &&
           info[0].nFileIndexHigh == info[1].nFileIndexHigh && info[0].nFileIndexLow == info[1].nFileIndexLow;
}

std::wstring current_dir() {
    DWORD n = GetCurrentDirectoryW(0, nullptr);
    if (n == 0) return {};
    std::wstring dir(n, L'\0');
    n = GetCurrentDirectoryW(n, dir.data());
    dir.resize(n);
    return dir;
}

// The text in the ANSI code page without best-fit look-alikes, or nothing. A UTF-8 ANSI
// code page (a Windows 10 option) holds every character, and the call fails there when
// given the flag or asked about a default; the way back still catches a lone surrogate.
std::optional<std::string> to_ansi(const std::wstring& text) {
    if (text.empty()) return std::string();
    bool utf8 = GetACP() == CP_UTF8;
    DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    BOOL used_default = FALSE;
    BOOL* ask = utf8 ? nullptr : &used_default;
    int size = static_cast<int>(text.size());
    int n = WideCharToMultiByte(CP_ACP, flags, text.data(), size, nullptr, 0, nullptr, ask);
    if (n <= 0 || used_default) return std::nullopt;
    std::string out(static_cast<std::size_t>(n), '\0');
    n = WideCharToMultiByte(CP_ACP, flags, text.data(), size, out.data(), n, nullptr, ask);
    if (n <= 0 || used_default) return std::nullopt;
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::wstring from_ansi(const std::string& text) {
    if (text.empty()) return {};
    int size = static_cast<int>(text.size());
    int n = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
    if (n <= 0) return {};
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    n = MultiByteToWideChar(CP_ACP, 0, text.data(), size, out.data(), n);
    out.resize(static_cast<std::size_t>(n > 0 ? n : 0));
    return out;
}

std::optional<std::wstring> short_path(const std::wstring& path) {
    DWORD n = GetShortPathNameW(path.c_str(), nullptr, 0);
    if (n == 0) return std::nullopt;
    std::wstring out(n, L'\0');
    n = GetShortPathNameW(path.c_str(), out.data(), n);
    if (n == 0 || n >= out.size()) return std::nullopt;
    out.resize(n);
    return out;
}

// Closes a handle when it goes out of scope.
struct Handle {
    HANDLE h = INVALID_HANDLE_VALUE;
    Handle() = default;
    explicit Handle(HANDLE handle) : h(handle) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (valid()) CloseHandle(h);
    }
    bool valid() const { return h != INVALID_HANDLE_VALUE && h != nullptr; }
};

}  // namespace

std::wstring Win32Platform::env(const String& name) { return read_env(name).value_or(std::wstring()); }

// GetTempPath2W gives SYSTEM processes a private folder; it exists only on newer systems.
std::wstring Win32Platform::temp_dir() {
    using TempPathFn = DWORD(WINAPI*)(DWORD, LPWSTR);
    auto query = reinterpret_cast<TempPathFn>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetTempPath2W")));
    if (!query) query = &GetTempPathW;
    std::wstring dir(MAX_PATH + 1, L'\0');
    DWORD n = query(static_cast<DWORD>(dir.size()), dir.data());
    if (n > dir.size()) {
        dir.resize(n);
        n = query(static_cast<DWORD>(dir.size()), dir.data());
    }
    if (n == 0 || n >= dir.size()) return {};
    dir.resize(n);
    return win::trim_temp_dir(dir);
}

std::wstring Win32Platform::join(const std::vector<String>& elements) { return win::join(elements); }

bool Win32Platform::make_dirs(const String& path, unsigned) {
    for (const std::wstring& level : win::directory_levels(path)) {
        if (is_dir(level)) continue;
        if (!CreateDirectoryW(level.c_str(), nullptr) && !is_dir(level)) return false;
    }
    return is_dir(path);
}

// OPEN_ALWAYS reuses an existing file, so attributes such as hidden survive; CREATE_ALWAYS
// would refuse a hidden file. Write access fails on a read-only file, leaving it untouched.
bool Win32Platform::write_file(const String& path, std::span<const unsigned char> bytes, unsigned) {
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    bool ok = SetEndOfFile(h) != 0;
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        DWORD written = 0;
        ok = WriteFile(h, bytes.data() + done, chunk, &written, nullptr) && written > 0;
        done += written;
    }
    return CloseHandle(h) && ok;
}

// rundll32 finds no Unicode entry in url.dll, so it hands FileProtocolHandler its command
// line converted to the ANSI code page, where a character the code page lacks becomes "?"
// or a look-alike and the shell finds no such file.
std::wstring Win32Platform::opener_path(const String& path) {
    return win::ansi_safe_path(path, {to_ansi, from_ansi, short_path});
}

bool Win32Platform::start_hidden(const String& program, const std::vector<String>& args) {
    win::SearchContext context{env(L"PATH"), env(L"PATHEXT"),
                               read_env(L"NoDefaultCurrentDirectoryInExePath").has_value(), current_dir()};
    std::optional<std::wstring> found = win::find_program(program, context, {is_file, same_file});
    if (!found) return false;

    std::vector<std::wstring> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    std::wstring command = win::command_line(argv);

    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    Handle null_in(CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable, OPEN_EXISTING,
                               0, nullptr));
    Handle null_out(CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                                OPEN_EXISTING, 0, nullptr));
    if (!null_in.valid() || !null_out.valid()) return false;

    // Only the two null-device handles reach the child, not whatever the launcher
    // itself inherited or opened.
    HANDLE inherited[2] = {null_in.h, null_out.h};
    SIZE_T size = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    std::vector<unsigned char> storage(size);
    auto attributes = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage.data());
    if (!InitializeProcThreadAttributeList(attributes, 1, 0, &size)) return false;
    bool started = false;
    if (UpdateProcThreadAttribute(attributes, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, inherited, sizeof inherited,
                                  nullptr, nullptr)) {
        STARTUPINFOEXW info{};
        info.StartupInfo.cb = sizeof info;
        info.StartupInfo.dwFlags = STARTF_USESHOWWINDOW | STARTF_USESTDHANDLES;
        info.StartupInfo.wShowWindow = SW_HIDE;
        info.StartupInfo.hStdInput = null_in.h;
        info.StartupInfo.hStdOutput = null_out.h;
        info.StartupInfo.hStdError = null_out.h;
        info.lpAttributeList = attributes;
        PROCESS_INFORMATION process{};
        started = CreateProcessW(found->c_str(), command.data(), nullptr, nullptr, TRUE, EXTENDED_STARTUPINFO_PRESENT,
                                 nullptr, nullptr, &info.StartupInfo, &process) != 0;
        if (started) {
            CloseHandle(process.hThread);
            CloseHandle(process.hProcess);
        }
    }
    DeleteProcThreadAttributeList(attributes);
    return started;
}

}  // namespace mp
