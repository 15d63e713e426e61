/*
 * Runs the whole start-up sequence against a fake machine and checks what is left behind: the
 * bytes at the opened path and the program and arguments that were started. The main table damages
 * a healthy Windows machine in one way per row, runs run_start_up and compares the outcome with
 * the page folder or the temporary directory. Two further tests cover the path form given to the
 * opener and the choice of base directory on POSIX. Each run gets a new fake, so no file or
 * started program carries over.
 */
#include "start_up.h"

#include <gtest/gtest.h>

#include <functional>

#include "fake_platform.h"

namespace mp {
namespace {

using testing::FakePlatform;
using WinFake = FakePlatform<wchar_t>;
using Bytes = WinFake::Bytes;

// Mixed line endings and a two-byte UTF-8 character make any newline or character conversion show
// up as a difference in content.
const std::string kPageText = "<!doctype html>\n<title>Metric Prefixes</title>\r\n\xce\xbc\n";
// This views the buffer of kPageText without copying it, and kPageBytes is copied through it, so
// the three definitions must stay in this order.
const std::span<const unsigned char> kPage{reinterpret_cast<const unsigned char*>(kPageText.data()), kPageText.size()};
const Bytes kPageBytes(kPage.begin(), kPage.end());

const std::wstring kLocal = L"C:\\Users\\Zo\u00eb M\\AppData\\Local";
const std::wstring kTemp = L"C:\\Users\\Zo\u00eb M\\AppData\\Local\\Temp";
const std::wstring kPagePath = kLocal + L"\\Quenlar\\MetricPrefixes\\QNE_Metric_Prefixes.html";
// The fallback file lies directly in the temporary directory, without the two page folders.
const std::wstring kFallback = kTemp + L"\\QNE_Metric_Prefixes.html";

// A machine with its local application-data and temporary directories in place.
WinFake machine() {
    WinFake fake;
    fake.environment[L"LocalAppData"] = kLocal;
    fake.temp = kTemp;
    // The levels of kTemp include kLocal, its parent, so this one loop puts both directories in
    // place.
    for (const std::wstring& level : win::directory_levels(kTemp)) fake.files[level].dir = true;
    return fake;
}

struct Row {
    const char* name;
    std::function<void(WinFake&)> arrange;
    // Compared as exact text with the last argument given to the opener, and also used to look up
    // the written file.
    std::wstring opened;
    std::function<void(const WinFake&)> check;  // anything beyond "opened holds the page"
    bool written = true;                         // whether the opened path holds the page
};

TEST(StartUp, HandlesEveryFailurePoint) {
    const Bytes old{'o', 'l', 'd'};
    // Rows that only spell LocalAppData differently, with a trailing backslash or forward slashes,
    // still expect kPagePath, because joining normalises the text.
    const Row rows[] = {
        {"LocalAppData names the base", [](WinFake&) {}, kPagePath,
         [](const WinFake& f) {
             EXPECT_TRUE(f.is_dir(kLocal + L"\\Quenlar"));
             EXPECT_TRUE(f.is_dir(kLocal + L"\\Quenlar\\MetricPrefixes"));
         }},
        {"variable name in another case", [](WinFake& f) {
             // With the usual spelling gone, a lookup that minded letter case would find nothing
             // and the page would land under kTemp instead.
             f.environment.clear();
             f.environment[L"LOCALAPPDATA"] = kLocal;
         }, kPagePath, nullptr},
        {"LocalAppData with a trailing backslash", [](WinFake& f) { f.environment[L"LocalAppData"] = kLocal + L"\\"; },
         kPagePath, nullptr},
        {"LocalAppData with forward slashes",
         [](WinFake& f) { f.environment[L"LocalAppData"] = L"C:/Users/Zo\u00eb M/AppData/Local"; }, kPagePath, nullptr},
        {"LocalAppData that does not exist yet", [](WinFake& f) { f.environment[L"LocalAppData"] = L"D:\\new\\base"; },
         L"D:\\new\\base\\Quenlar\\MetricPrefixes\\QNE_Metric_Prefixes.html", nullptr},
        {"LocalAppData unset", [](WinFake& f) { f.environment.clear(); },
         kTemp + L"\\Quenlar\\MetricPrefixes\\QNE_Metric_Prefixes.html", nullptr},
        {"LocalAppData empty", [](WinFake& f) { f.environment[L"LocalAppData"] = L""; },
         kTemp + L"\\Quenlar\\MetricPrefixes\\QNE_Metric_Prefixes.html", nullptr},
        {"no temporary directory either", [](WinFake& f) {
             // The base is then an empty string, which joining skips, so the expected path is
             // relative and starts at "Quenlar".
             f.environment.clear();
             f.temp.clear();
         }, L"Quenlar\\MetricPrefixes\\QNE_Metric_Prefixes.html", nullptr},
        {"a file where the page folder goes", [](WinFake& f) { f.files[kLocal + L"\\Quenlar"] = {}; }, kFallback,
         nullptr},
        {"page folder refused", [](WinFake& f) { f.refuse_dirs.insert(kLocal + L"\\Quenlar"); }, kFallback,
         [](const WinFake& f) { EXPECT_EQ(f.file(kPagePath), nullptr); }},
        {"a directory at the page path", [](WinFake& f) { f.files[kPagePath].dir = true; }, kFallback, nullptr},
        {"read-only page file stays as it was", [&](WinFake& f) {
             f.make_dirs(kLocal + L"\\Quenlar\\MetricPrefixes", 0);
             f.files[kPagePath] = {false, old, true, false};
         }, kFallback,
         [&](const WinFake& f) { EXPECT_EQ(f.file(kPagePath)->content, old); }},
        {"write error leaves the page file cut short", [](WinFake& f) { f.write_errors.insert(kPagePath); }, kFallback,
         [](const WinFake& f) { EXPECT_TRUE(f.file(kPagePath)->content.empty()); }},
        {"longer hidden page file is reused", [](WinFake& f) {
             f.make_dirs(kLocal + L"\\Quenlar\\MetricPrefixes", 0);
             // The old file is 500 bytes longer than the page, so writing over it without cutting
             // it would leave a tail of 'x' and fail the content check in the loop.
             f.files[kPagePath] = {false, Bytes(kPageBytes.size() + 500, 'x'), false, true};
         }, kPagePath,
         [](const WinFake& f) { EXPECT_TRUE(f.file(kPagePath)->hidden); }},
        {"temporary directory is a drive root", [](WinFake& f) {
             f.environment.clear();
             f.temp = L"C:\\";
             f.files[L"C:\\Quenlar"] = {};
         }, L"C:\\QNE_Metric_Prefixes.html", nullptr},
        {"fallback write fails too", [](WinFake& f) {
             f.files[kLocal + L"\\Quenlar"] = {};
             // Page folders are made only for the first attempt, so this missing directory makes
             // the second write fail as well. The opener is still started with the fallback path,
             // although no file is there.
             f.temp = L"C:\\gone";
         }, L"C:\\gone\\QNE_Metric_Prefixes.html",
         nullptr, false},
        {"opener cannot start", [](WinFake& f) { f.can_start = false; }, kPagePath, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WinFake fake = machine();
        row.arrange(fake);
        run_start_up(fake, windows_conventions(), kPage);

        // When the opener cannot start, the list of started programs is not examined, but the page
        // must still have been written.
        if (fake.can_start) {
            // This has to be an ASSERT because the next lines index the first entry; a failure
            // here ends the test and skips the remaining rows.
            ASSERT_EQ(fake.started.size(), 1u);
            EXPECT_EQ(fake.started[0].program, L"rundll32");
            EXPECT_EQ(fake.started[0].args, (std::vector<std::wstring>{L"url.dll,FileProtocolHandler", row.opened}));
        }
        const auto* page = fake.file(row.opened);
        if (row.written) {
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->content, kPageBytes);
        } else {
            EXPECT_EQ(page, nullptr);
        }
        // Many rows pass nullptr, and calling an empty std::function would throw.
        if (row.check) row.check(fake);
    }
}

TEST(StartUp, HandsTheOpenerThePlatformsFormOfTheOpenedPath) {
    const std::wstring page_form = L"C:\\Users\\ZOM~1\\AppData\\Local\\Quenlar\\METRIC~1\\QNE_ME~1.HTM";
    const std::wstring fallback_form = L"C:\\Users\\ZOM~1\\AppData\\Local\\Temp\\QNE_ME~1.HTM";
    for (bool page_written : {true, false}) {
        SCOPED_TRACE(page_written ? "page path" : "fallback path");
        WinFake fake = machine();
        // Both forms are known in both passes, so converting the page path before the write has
        // settled on a file would hand over the wrong form in the second pass.
        fake.opener_forms = {{kPagePath, page_form}, {kFallback, fallback_form}};
        if (!page_written) fake.write_errors.insert(kPagePath);
        run_start_up(fake, windows_conventions(), kPage);

        const std::wstring& written = page_written ? kPagePath : kFallback;
        ASSERT_NE(fake.file(written), nullptr);
        // The page is looked up under the long path: the converted form is only for the opener,
        // not for writing.
        EXPECT_EQ(fake.file(written)->content, kPageBytes);
        ASSERT_EQ(fake.started.size(), 1u);
        EXPECT_EQ(fake.started[0].args, (std::vector<std::wstring>{L"url.dll,FileProtocolHandler",
                                                                    page_written ? page_form : fallback_form}));
    }
}

TEST(StartUp, PosixBaseDirectories) {
    using PosixFake = FakePlatform<char>;
#ifdef __APPLE__
    const std::string opener = "open";
#else
    const std::string opener = "xdg-open";
#endif
    // An empty variable counts as unset, so the second row moves on to HOME and adds .local/share
    // below it. In the first row "/d/" keeps its slash as the base value, and joining must not
    // double it.
    const struct {
        const char* name;
        std::map<std::string, std::string> env;
        std::string opened;
    } rows[] = {
        {"XDG_DATA_HOME first", {{"XDG_DATA_HOME", "/d/"}, {"HOME", "/h"}}, "/d/Quenlar/MetricPrefixes/QNE_Metric_Prefixes.html"},
        {"then HOME", {{"XDG_DATA_HOME", ""}, {"HOME", "/h"}}, "/h/.local/share/Quenlar/MetricPrefixes/QNE_Metric_Prefixes.html"},
        {"then the temporary directory", {{"HOME", ""}}, "/t/Quenlar/MetricPrefixes/QNE_Metric_Prefixes.html"},
        {"names are case-sensitive", {{"xdg_data_home", "/d"}}, "/t/Quenlar/MetricPrefixes/QNE_Metric_Prefixes.html"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PosixFake fake;
        fake.environment = row.env;
        fake.temp = "/t";
        run_start_up(fake, posix_conventions(), kPage);
        ASSERT_EQ(fake.started.size(), 1u);
        EXPECT_EQ(fake.started[0].program, opener);
        // The POSIX conventions put no arguments before the path, so it is the only one.
        EXPECT_EQ(fake.started[0].args, std::vector<std::string>{row.opened});
        ASSERT_NE(fake.file(row.opened), nullptr);
        EXPECT_EQ(fake.file(row.opened)->content, kPageBytes);
    }
}

}  // namespace
}  // namespace mp
