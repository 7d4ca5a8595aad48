#pragma once

// The file formats a key map is written in, told by the file name's
// extension. Plain C++: the tool's command line checks -o before any Qt runs.

#include <cctype>
#include <optional>
#include <string_view>

namespace tavrix {

enum class KeyMapFormat { Pdf, Svg, Png };

// The widest or highest image a key map is made as, in pixels: larger is no
// key map anyone views or prints, and takes gigabytes.
inline constexpr int maxImageSide = 16000;

// ".pdf", ".svg" or ".png" in any case; nullopt for any other name, and for
// a name that is nothing but the extension's dot and letters after a folder.
inline std::optional<KeyMapFormat> keyMapFormatOf(std::string_view path) {
    constexpr std::string_view extensions[] = {".pdf", ".svg", ".png"};
    const std::size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (name.size() <= 4)
        return std::nullopt;
    const std::string_view tail = name.substr(name.size() - 4);
    for (std::size_t i = 0; i < std::size(extensions); ++i) {
        bool same = true;
        for (std::size_t c = 0; c < 4; ++c)
            same = same && std::tolower(static_cast<unsigned char>(tail[c])) == extensions[i][c];
        if (same)
            return static_cast<KeyMapFormat>(i);
    }
    return std::nullopt;
}

} // namespace tavrix
