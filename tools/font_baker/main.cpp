// Prepares the common glyphs and the kerning of each font, and the list of icon names, so that a game need not.
//
// Usage: tilewright-bake-fonts BAKED_FOLDER

#include "engine/glyphs/baked_font.h"
#include "engine/glyphs/font_face.h"

#include <hb.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace tw {
namespace {

constexpr const char* icon_style_sheet = "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss";

/// Beyond ASCII, in the order of their code points.
constexpr std::u32string_view common_signs = U"©°·×é÷–—‘’“”•…−";

// The spaces at both ends matter: a name is looked up with a space on each side, so that "star"
// does not match inside "star_border".
constexpr std::string_view common_icons =
    " add apps arrow_back arrow_drop_down arrow_forward check chevron_left chevron_right close emoji_events flag "
    "grid_view help help_outline home lightbulb lock mail map menu music_note notifications palette play_arrow "
    "refresh replay schedule settings share star star_border timer touch_app volume_off volume_up ";

// Pairs a HarfBuzz object with its own destroy function, so that it is released on every way out.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// The fonts keep their kerning in tables that FreeType does not read, so each pair is shaped and measured.
std::vector<KerningPair> kerning_of(const FontFile& file, std::u32string_view characters) {
    const std::string path = std::string{font_folder}.append(file._file);
    const Owned<hb_blob_t> blob{hb_blob_create_from_file(path.c_str()), hb_blob_destroy};
    const Owned<hb_face_t> face{hb_face_create(blob.get(), 0), hb_face_destroy};
    const Owned<hb_font_t> font{hb_font_create(face.get()), hb_font_destroy};
    const Owned<hb_buffer_t> buffer{hb_buffer_create(), hb_buffer_destroy};
    // A HarfBuzz font measures in font units unless its scale is set, so dividing by the units per
    // em makes kerning independent of size: a shift of -50 at 1000 units per em is stored as
    // -0.05.
    const auto em = static_cast<float>(hb_face_get_upem(face.get()));

    std::vector<KerningPair> pairs;
    for (const char32_t left : characters) {
        // Both orders of a pair are measured, since "AV" and "VA" can differ. The work grows with
        // the square of the number of characters.
        for (const char32_t right : characters) {
            const std::array<hb_codepoint_t, 2> pair{left, right};
            // Clearing the reused buffer also resets its direction and script, so they are set
            // again for each pair.
            hb_buffer_clear_contents(buffer.get());
            hb_buffer_add_codepoints(buffer.get(), pair.data(), 2, 0, 2);
            hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
            hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
            hb_shape(font.get(), buffer.get(), nullptr, 0);
            const hb_codepoint_t glyph = hb_buffer_get_glyph_infos(buffer.get(), nullptr)->codepoint;
            // Kerning shows as the difference between the first glyph's advance after shaping and
            // its usual advance.
            const hb_position_t shift = hb_buffer_get_glyph_positions(buffer.get(), nullptr)->x_advance -
                                        hb_font_get_glyph_h_advance(font.get(), glyph);
            // Fewer than two glyphs means that the pair was joined into a ligature, whose advance
            // says nothing about kerning. A pair without a shift is not stored.
            if (hb_buffer_get_length(buffer.get()) == 2 && shift != 0) {
                pairs.push_back({left, right, static_cast<float>(shift) / em});
            }
        }
    }
    return pairs;
}

BakedFont bake(const FontFile& file, std::u32string_view characters) {
    const FontFace face{file};
    if (!face.is_open()) {
        throw std::runtime_error(std::string{"cannot read the font "}.append(font_folder).append(file._file));
    }
    BakedFont font{._cap_height = face.cap_height(), ._kerning = kerning_of(file, characters)};
    for (const char32_t character : characters) {
        // A character for which the face gives no image is left out, and the bake goes on.
        if (auto image = face.render(character)) {
            font._glyphs.push_back(std::move(*image));
        }
    }
    return font;
}

struct Icons {
    std::string _names;
    std::u32string _common;
};

/// Reads the lines of the form `"settings": e8b8,`.
Icons read_icons() {
    Icons icons;
    std::ifstream sheet{icon_style_sheet};
    for (std::string line; std::getline(sheet, line);) {
        std::istringstream words{line};
        std::string name;
        char colon = 0;
        std::string code;
        // For `"settings": e8b8,` the name is read without its quotes and the code as "e8b8,",
        // which is cut at the comma to give the line "settings e8b8". Lines of another form fail
        // to parse and are skipped.
        if (words >> std::quoted(name) >> colon >> code && colon == ':') {
            icons._names += name + ' ' + code.substr(0, code.find(',')) + '\n';
            if (common_icons.find(' ' + name + ' ') != std::string_view::npos) {
                // The conversion stops at the comma by itself: "e8b8," gives 0xE8B8.
                icons._common.push_back(static_cast<char32_t>(std::stoul(code, nullptr, 16)));
            }
        }
    }
    // A style sheet that cannot be opened yields no lines, so it ends here as well.
    if (icons._names.empty()) {
        throw std::runtime_error(std::string{"found no icon names in "} + icon_style_sheet);
    }
    return icons;
}

void write_file(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream{file, std::ios::binary};
    // The flush is part of the test, since a full disk may show only when the buffered bytes are
    // written out.
    if (!(stream << bytes << std::flush)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void bake_all(const std::filesystem::path& folder) {
    std::u32string letters;
    // The printable ASCII characters, from space to tilde, 95 in number.
    for (char32_t character = U' '; character <= U'~'; ++character) {
        letters.push_back(character);
    }
    letters += common_signs;

    const Icons icons = read_icons();
    // A font that cannot be read or written throws and ends the run here, before the list of icon
    // names is written.
    for (const FontFile& file : font_files) {
        if (file._is_baked) {
            // The icon font is baked with the common icons alone, and the other fonts with the
            // letters and signs.
            const BakedFont font = bake(file, file._name == "icons" ? icons._common : letters);
            write_file(folder / BakedFont::file_name(file._name), font.to_bytes());
        }
    }
    // Last, because the build takes this file as the sign that all is done.
    write_file(folder / icon_names_file, icons._names);
}

} // namespace
} // namespace tw

int main(int argc, char** argv) {
    // Wrong usage exits with 2 and a failed bake with 1, so that a calling script can tell them
    // apart.
    if (argc != 2) {
        std::cerr << "Usage: tilewright-bake-fonts BAKED_FOLDER\n";
        return 2;
    }
    try {
        tw::bake_all(argv[1]);
    } catch (const std::exception& exception) {
        std::cerr << "tilewright-bake-fonts: " << exception.what() << '\n';
        return 1;
    }
}
