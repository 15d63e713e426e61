// Checks the launcher's command-line quoting against the real Windows parser.
//
//   quote-round-trip.exe <rundll32 stub> <report file>
//
// Generates a fixed, seeded list of hostile arguments (spaces, tabs, quotes, runs of
// backslashes before quotes and at the end, non-ASCII up to surrogate pairs, empty ones).
// Each one is quoted with mp::win::command_line and split again by CommandLineToArgvW in
// this process; then they go in batches to child processes of the stub, started the way
// the launcher starts the opener, and the stub's log must show every argument unchanged.
// Writes checked= and every mismatch to the report; the exit status is 0 only when all
// arguments came back unchanged.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <shellapi.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "test_draws.h"
#include "tool_io.h"
#include "win_quote.h"

namespace {

using mp::Draws;
using namespace mp::tool;

constexpr int kGenerated = 600;
constexpr std::size_t kPerChild = 50;
constexpr DWORD kChildBoundMs = 120000;  // only a hang reaches it

const wchar_t* const kPieces[] = {
    L" ", L"  ", L"\t", L"\"", L"\"\"", L"\\", L"\\\\", L"\\\\\\", L"\\\"", L"\\\\\"", L"\"\\",
    L"a", L"bc", L"x.html", L"C:\\Users", L"url.dll,FileProtocolHandler", L"\u00e9", L"\u00df",
    L"\u65e5\u672c", L"\U0001F600", L"\u00a0", L"\u3000", L"'", L"^", L"%PATH%", L"&|<>", L";=",
};

// Written out, because each of these once broke somebody's quoting.
const wchar_t* const kFixed[] = {
    L"", L" ", L"\t", L"\"", L"\"\"", L"\\", L"\\\\", L"a\\", L"a b\\", L"a b\\\\", L"\\\"", L"a\\\"b",
    L"a\\\\\"b", L"\"a b\"", L"C:\\my dir\\", L"\\\\server\\share\\", L"Zo\u00eb \u00dcn\u00efcode\\",
    L"\U0001F600 \U0001F600", L"\t\"\\ ",
};

std::vector<std::wstring> arguments() {
    std::vector<std::wstring> out(std::begin(kFixed), std::end(kFixed));
    Draws d{0x5eed};
    for (int i = 0; i < kGenerated; ++i) {
        std::wstring a;
        for (std::size_t n = d.below(9); n > 0; --n) a += kPieces[d.below(std::size(kPieces))];
        out.push_back(a);
    }
    return out;
}

// The argument as UTF-16 code units, so that tabs, quotes and surrogates stay readable.
std::string units(const std::wstring& text) {
    std::string out = "[";
    char unit[8];
    for (wchar_t c : text) {
        std::snprintf(unit, sizeof unit, " %04x", static_cast<unsigned>(c));
        out += unit;
    }
    return out + " ]";
}

struct Report {
    std::string text;
    int mismatches = 0;
    void mismatch(const char* where, const std::wstring& sent, const std::wstring& quoted, const std::string& got) {
        if (++mismatches > 20) return;  // the first few tell the story
        text += std::string("mismatch (") + where + "): sent" + units(sent) + " quoted as " + utf8(quoted) +
                " got " + got + "\n";
    }
};

// This process's own call of the parser, one argument at a time.
int check_in_process(const std::vector<std::wstring>& args, Report& report) {
    for (const std::wstring& a : args) {
        std::wstring line = mp::win::command_line({L"rundll32", a});
        int argc = 0;
        wchar_t** argv = CommandLineToArgvW(line.c_str(), &argc);
        if (!argv || argc != 2 || a != argv[1]) {
            std::string got = argv ? "argc=" + std::to_string(argc) : std::string("no parse");
            if (argv && argc >= 2) got += " argv1" + units(argv[1]);
            report.mismatch("in process", a, mp::win::quote_argument(a), got);
        }
        LocalFree(argv);
    }
    return static_cast<int>(args.size());
}

// The stub's log, as written by rundll32_stub.cpp: cmdline=, argc=, argv<i>= lines.
struct Seen {
    std::wstring cmdline;
    int argc = -1;
    std::vector<std::wstring> argv;
};

Seen parse_log(const std::string& log) {
    Seen seen;
    std::size_t start = 0;
    while (start < log.size()) {
        std::size_t end = log.find('\n', start);
        if (end == std::string::npos) end = log.size();
        std::string line = log.substr(start, end - start);
        start = end + 1;
        std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        if (key == "cmdline") {
            seen.cmdline = wide(value);
        } else if (key == "argc") {
            seen.argc = std::atoi(value.c_str());
        } else if (key.rfind("argv", 0) == 0) {
            std::size_t i = static_cast<std::size_t>(std::atoi(key.c_str() + 4));
            if (seen.argv.size() <= i) seen.argv.resize(i + 1);
            seen.argv[i] = wide(value);
        }
    }
    return seen;
}

// One child of the stub per batch, each given the whole batch in one command line. Every
// other batch names the stub by its full path, which needs quoting.
bool check_in_children(const std::wstring& stub, const std::vector<std::wstring>& all, Report& report, int& children) {
    std::wstring log = stub.substr(0, stub.find_last_of(L'\\') + 1) + L"rundll32.log";
    for (std::size_t first = 0; first < all.size(); first += kPerChild) {
        std::vector<std::wstring> args{children % 2 ? stub : L"rundll32", L"url.dll,FileProtocolHandler"};
        std::size_t fixed = args.size();
        for (std::size_t k = first; k < all.size() && k < first + kPerChild; ++k) args.push_back(all[k]);
        std::wstring line = mp::win::command_line(args);

        DeleteFileW(log.c_str());
        STARTUPINFOW info{};
        info.cb = sizeof info;
        PROCESS_INFORMATION process{};
        std::wstring writable = line;
        if (!CreateProcessW(stub.c_str(), writable.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &info,
                            &process)) {
            report.text += "cannot start the stub: error " + std::to_string(GetLastError()) + "\n";
            return false;
        }
        CloseHandle(process.hThread);
        bool ended = WaitForSingleObject(process.hProcess, kChildBoundMs) == WAIT_OBJECT_0;
        CloseHandle(process.hProcess);
        ++children;
        std::string text;
        if (!ended || !read_file(log, text)) {
            report.text += "the stub left no log for the batch from argument " + std::to_string(first) + "\n";
            return false;
        }

        Seen seen = parse_log(text);
        if (seen.cmdline != line) {
            report.text += "the stub's command line differs: sent " + utf8(line) + " got " + utf8(seen.cmdline) + "\n";
            ++report.mismatches;
        }
        if (seen.argc != static_cast<int>(args.size())) {
            report.text += "argc=" + std::to_string(seen.argc) + " for " + std::to_string(args.size()) +
                           " arguments from argument " + std::to_string(first) + "\n";
            ++report.mismatches;
        }
        for (std::size_t i = 0; i < args.size(); ++i) {
            std::wstring got = i < seen.argv.size() ? seen.argv[i] : L"(missing)";
            if (got != args[i]) {
                report.mismatch(i < fixed ? "child, program part" : "child", args[i], mp::win::quote_argument(args[i]),
                                units(got));
            }
        }
    }
    return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) return 2;
    std::wstring stub = argv[1], report_path = argv[2];
    // A copy of the stub in a folder whose name needs quoting, for the program part.
    std::wstring folder = stub.substr(0, stub.find_last_of(L'\\') + 1) + L"stub \u00e9 \u65e5\u672c";
    CreateDirectoryW(folder.c_str(), nullptr);
    std::wstring copy = folder + L"\\rundll32.exe";
    if (!CopyFileW(stub.c_str(), copy.c_str(), FALSE)) return 2;
    std::vector<std::wstring> args = arguments();

    Report report;
    int checked = check_in_process(args, report);
    int children = 0;
    bool ran = check_in_children(copy, args, report, children);
    report.text = "checked=" + std::to_string(checked) + "\nchildren=" + std::to_string(children) +
                  "\nmismatches=" + std::to_string(report.mismatches) + "\n" + report.text;
    if (!write_file(report_path, report.text)) return 2;
    return ran && report.mismatches == 0 ? 0 : 1;
}
