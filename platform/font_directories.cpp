#include "platform/font_directories.h"

#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

#include <mutex>

namespace {
// The one place these folders are named.
const char* const known_font_directories[] = {
    "/usr/share/wine/fonts",              // Debian and Ubuntu fonts-wine
    "/usr/lib/wine/fonts",                // older Wine packages
    "/usr/share/fonts/wine",              // some other distributions
    "/opt/wine-stable/share/wine/fonts",  // WineHQ builds
};

bool is_directory(const char* path) {
    struct stat info {};
    return stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}
}  // namespace

int add_known_font_directories() {
    static std::once_flag once;
    static int added = 0;
    std::call_once(once, [] {
        if (!FcInit()) return;
        FcConfig* config = FcConfigGetCurrent();
        for (const char* dir : known_font_directories)
            if (is_directory(dir) && FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(dir))) ++added;
    });
    return added;
}
