// Reads what the Windows shell knows, for the tests of the installed package under Wine.
//
//   shell-info.exe <out file> [<shortcut.lnk>]
//     Writes local_app_data=, programs= and common_programs= (the user's and the all-users
//     Start-menu programs folders) to the out file, then, for the shortcut, link=1 with its
//     target=, arguments=, working_dir=, icon=, icon_index=, show= and description=, as the
//     shell reads them when the shortcut is started (link=0 when it cannot be read).
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <string>
#include <vector>

#include "tool_io.h"

namespace {

using namespace mp::tool;

std::string known_folder(REFKNOWNFOLDERID id) {
    PWSTR path = nullptr;
    std::string out;
    if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path))) out = utf8(path);
    CoTaskMemFree(path);
    return out;
}

std::string link_fields(const std::wstring& file) {
    IShellLinkW* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link)))) {
        return "link=0\n";
    }
    IPersistFile* persist = nullptr;
    std::string out = "link=0\n";
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist))) &&
        SUCCEEDED(persist->Load(file.c_str(), STGM_READ))) {
        std::vector<wchar_t> text(MAX_PATH * 4);
        const int size = static_cast<int>(text.size());
        auto field = [&](const char* name, HRESULT result) {
            out += std::string(name) + "=" + (SUCCEEDED(result) ? utf8(text.data()) : std::string()) + "\n";
            text.assign(text.size(), L'\0');
        };
        out = "link=1\n";
        field("target", link->GetPath(text.data(), size, nullptr, SLGP_RAWPATH));
        field("arguments", link->GetArguments(text.data(), size));
        field("working_dir", link->GetWorkingDirectory(text.data(), size));
        int index = 0;
        field("icon", link->GetIconLocation(text.data(), size, &index));
        int show = 0;
        link->GetShowCmd(&show);
        out += "icon_index=" + std::to_string(index) + "\nshow=" + std::to_string(show) + "\n";
        field("description", link->GetDescription(text.data(), size));
    }
    if (persist) persist->Release();
    link->Release();
    return out;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    const std::vector<std::wstring> args = program_arguments();
    if (args.size() < 2 || args.size() > 3) return 2;
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 2;
    std::string out = "local_app_data=" + known_folder(FOLDERID_LocalAppData) + "\nprograms=" +
                      known_folder(FOLDERID_Programs) + "\ncommon_programs=" +
                      known_folder(FOLDERID_CommonPrograms) + "\n";
    if (args.size() == 3) out += link_fields(args[2]);
    CoUninitialize();
    return write_file(args[1], out) ? 0 : 2;
}
