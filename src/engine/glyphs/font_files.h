#pragma once

#include <array>
#include <string_view>

namespace tw {

/// A font's name in the engine, and its file below the system's TrueType folder.
struct FontFile {
    std::string_view _name;
    std::string_view _file;
    /// Whether the build prepares its common glyphs.
    bool _is_baked = false;
};

inline constexpr std::array font_files{
    FontFile{"quicksand", "quicksand/Quicksand-Medium.ttf", true},
    FontFile{"quicksand_bold", "quicksand/Quicksand-Bold.ttf", true},
    FontFile{"comfortaa", "comfortaa/Comfortaa-Regular.ttf", true},
    FontFile{"comfortaa_bold", "comfortaa/Comfortaa-Bold.ttf", true},
    FontFile{"icons", "material-design-icons-iconfont/MaterialIcons-Regular.ttf", true},
    FontFile{"dejavu", "dejavu/DejaVuSans.ttf"},
    FontFile{"wenquanyi", "wqy/wqy-microhei.ttc"},
};

inline constexpr std::string_view font_folder = "/usr/share/fonts/truetype/";

/// Among the baked files: a line for each icon, with its name and its code point in hexadecimal.
inline constexpr std::string_view icon_names_file = "fonts/icon_names.txt";

} // namespace tw
