#include "start_up.h"

namespace mp {
namespace {

constexpr const char* kMakerFolder = "Quenlar";
constexpr const char* kProductFolder = "MetricPrefixes";
constexpr const char* kPageFile = "QNE_Metric_Prefixes.html";

// The names are ASCII, so widening is a plain copy of each character.
template <class Char>
std::basic_string<Char> text(std::string_view ascii) {
    return std::basic_string<Char>(ascii.begin(), ascii.end());
}

template <class Char>
std::basic_string<Char> base_directory(BasicPlatform<Char>& platform, const Conventions& conventions) {
    for (const Conventions::Base& base : conventions.bases) {
        std::basic_string<Char> value = platform.env(text<Char>(base.variable));
        if (value.empty()) continue;
        if (base.below.empty()) return value;  // unchanged, not even normalised
        std::vector<std::basic_string<Char>> elements{value};
        for (const std::string& e : base.below) elements.push_back(text<Char>(e));
        return platform.join(elements);
    }
    return platform.temp_dir();
}

}  // namespace

const Conventions& windows_conventions() {
    static const Conventions c{{{"LocalAppData", {}}}, "rundll32", {"url.dll,FileProtocolHandler"}};
    return c;
}

const Conventions& posix_conventions() {
#ifdef __APPLE__
    static const Conventions c{{{"XDG_DATA_HOME", {}}, {"HOME", {".local", "share"}}}, "open", {}};
#else
    static const Conventions c{{{"XDG_DATA_HOME", {}}, {"HOME", {".local", "share"}}}, "xdg-open", {}};
#endif
    return c;
}

template <class Char>
void run_start_up(BasicPlatform<Char>& platform, const Conventions& conventions,
                  std::span<const unsigned char> page) {
    using String = std::basic_string<Char>;
    String folder = platform.join(
        {base_directory(platform, conventions), text<Char>(kMakerFolder), text<Char>(kProductFolder)});
    // A folder that cannot be made shows up as a failed write just below.
    platform.make_dirs(folder, kFolderMode);

    String opened = platform.join({folder, text<Char>(kPageFile)});
    if (!platform.write_file(opened, page, kFileMode)) {
        // An older copy in the temporary directory is still worth opening, so the
        // outcome of this write does not matter.
        opened = platform.join({platform.temp_dir(), text<Char>(kPageFile)});
        platform.write_file(opened, page, kFileMode);
    }

    std::vector<String> args;
    for (const std::string& a : conventions.opener_args) args.push_back(text<Char>(a));
    args.push_back(platform.opener_path(opened));
    platform.start_hidden(text<Char>(conventions.opener), args);
}

template void run_start_up(BasicPlatform<char>&, const Conventions&, std::span<const unsigned char>);
template void run_start_up(BasicPlatform<wchar_t>&, const Conventions&, std::span<const unsigned char>);

}  // namespace mp
