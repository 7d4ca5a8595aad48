#pragma once

// A gettext message catalogue (.mo), as the XKB data ships the layouts'
// descriptions translated: read whole, each offset and length checked
// before it is followed, so that a damaged or hostile file is refused, never
// read past.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tavrix {

class MoCatalogue {
public:
    // The file's bytes; none, with the reason in `error`, for anything that is
    // not a UTF-8 catalogue whose tables lie inside the file.
    static std::optional<MoCatalogue> parse(std::string_view bytes, std::string& error);

    // The translation of `original`; null where the catalogue has none.
    const std::string* find(std::string_view original) const;
    std::size_t size() const { return m_messages.size(); }

private:
    std::unordered_map<std::string, std::string> m_messages;
};

// No catalogue is larger than this: a file that is must be something else.
inline constexpr std::size_t maxMoCatalogueBytes = 16 * 1024 * 1024;

// Reads and parses the catalogue at `path`.
std::optional<MoCatalogue> readMoCatalogue(const std::string& path, std::string& error);

// The catalogue of gettext domain `domain` for the first of `languages`
// that has one ("de_DE" is looked for as "de_DE", then "de"), in the system's locale folders
// (<data dir>/locale/<language>/LC_MESSAGES/<domain>.mo, the data dirs as
// XDG_DATA_DIRS names them); none where no language has one.
std::optional<MoCatalogue> findMoCatalogue(const std::string& domain,
                                           const std::vector<std::string>& languages);

} // namespace tavrix
