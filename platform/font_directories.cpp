#include "platform/font_directories.h"

#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

#include <string>
#include <string_view>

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

// True when fontconfig's application fonts hold a file from dir already:
// fontconfig's own configuration is where the folders added are kept.
bool among_application_fonts(FcConfig* config, const std::string& dir) {
    const FcFontSet* fonts = FcConfigGetFonts(config, FcSetApplication);
    const std::string inside = dir + "/";
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch && file &&
            std::string_view(reinterpret_cast<const char*>(file)).starts_with(inside))
            return true;
    }
    return false;
}
}  // namespace

int add_known_font_directories() {
    if (!FcInit()) return 0;
    FcConfig* config = FcConfigGetCurrent();
    int there = 0;
    for (const char* dir : known_font_directories) {
        if (!is_directory(dir)) continue;
        const bool added = among_application_fonts(config, dir) ||
                           FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(dir));
        if (added) ++there;
    }
    return there;
}
