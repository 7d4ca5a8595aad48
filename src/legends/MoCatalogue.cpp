#include "legends/MoCatalogue.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace tavrix {

namespace {

constexpr std::uint32_t magic = 0x950412de;
constexpr std::size_t headerBytes = 28;

class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}

    bool readMagic() {
        const std::uint32_t little = word(0, false);
        m_bigEndian = little != magic;
        return word(0, m_bigEndian) == magic;
    }
    std::uint32_t word(std::size_t at) const { return word(at, m_bigEndian); }
    // The string whose length and offset stand at `entry` of a table; none
    // where either points out of the file.
    std::optional<std::string_view> string(std::size_t entry) const {
        const std::uint64_t length = word(entry);
        const std::uint64_t offset = word(entry + 4);
        if (offset > m_bytes.size() || length > m_bytes.size() - offset)
            return std::nullopt;
        return m_bytes.substr(offset, length);
    }

private:
    std::uint32_t word(std::size_t at, bool bigEndian) const {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const auto byte = static_cast<unsigned char>(m_bytes[at + (bigEndian ? i : 3 - i)]);
            value = (value << 8) | byte;
        }
        return value;
    }

    std::string_view m_bytes;
    bool m_bigEndian = false;
};

// The first form of a message with plural forms, which are kept NUL apart.
std::string_view firstForm(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

bool declaresUtf8(std::string_view header) {
    for (std::string_view line :
         {std::string_view("charset=UTF-8"), std::string_view("charset=utf-8")})
        if (header.find(line) != std::string_view::npos)
            return true;
    return false;
}

std::vector<std::string> dataFolders() {
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    std::string list = dirs && *dirs ? dirs : "/usr/local/share:/usr/share";
    std::vector<std::string> folders;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(':', start), list.size());
        // Only absolute folders: a relative one would be read from wherever
        // the program was started.
        if (end > start && list[start] == '/')
            folders.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return folders;
}

// "de_DE", "sr@latin": a language as locale folders are named, never a path.
bool isLanguageName(const std::string& language) {
    if (language.empty() || language.size() > 32 || language.front() == '.')
        return false;
    for (const char c : language)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '@' && c != '-' &&
            c != '.')
            return false;
    return true;
}

} // namespace

std::optional<MoCatalogue> MoCatalogue::parse(std::string_view bytes, std::string& error) {
    Reader reader(bytes);
    if (bytes.size() < headerBytes || !reader.readMagic()) {
        error = "not a message catalogue";
        return std::nullopt;
    }
    const std::uint64_t count = reader.word(8);
    const std::uint64_t originals = reader.word(12);
    const std::uint64_t translations = reader.word(16);
    if (reader.word(4) >> 16 != 0) {
        error = "a catalogue of an unknown revision";
        return std::nullopt;
    }
    for (const std::uint64_t table : {originals, translations})
        if (table > bytes.size() || count > (bytes.size() - table) / 8) {
            error = "a table of the catalogue lies outside the file";
            return std::nullopt;
        }
    MoCatalogue catalogue;
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::optional<std::string_view> original = reader.string(originals + 8 * i);
        const std::optional<std::string_view> translation = reader.string(translations + 8 * i);
        if (!original || !translation) {
            error = "a message of the catalogue lies outside the file";
            return std::nullopt;
        }
        // The empty original's translation is the catalogue's header.
        if (original->empty()) {
            if (!declaresUtf8(*translation)) {
                error = "the catalogue is not in UTF-8";
                return std::nullopt;
            }
            continue;
        }
        if (!translation->empty())
            catalogue.m_messages.emplace(firstForm(*original), firstForm(*translation));
    }
    return catalogue;
}

const std::string* MoCatalogue::find(std::string_view original) const {
    const auto it = m_messages.find(std::string(original));
    return it == m_messages.end() ? nullptr : &it->second;
}

std::optional<MoCatalogue> readMoCatalogue(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot be opened";
        return std::nullopt;
    }
    std::string bytes;
    bytes.resize(maxMoCatalogueBytes + 1);
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    if (bytes.size() > maxMoCatalogueBytes) {
        error = "too large for a message catalogue";
        return std::nullopt;
    }
    return MoCatalogue::parse(bytes, error);
}

std::optional<MoCatalogue> findMoCatalogue(const std::string& domain,
                                           const std::vector<std::string>& languages) {
    for (const std::string& language : languages) {
        if (!isLanguageName(language))
            continue;
        // "de_DE", then "de", as gettext looks.
        std::vector<std::string> names{language};
        if (const std::size_t territory = language.find('_'); territory != std::string::npos)
            names.push_back(language.substr(0, territory));
        for (const std::string& name : names)
            for (const std::string& folder : dataFolders()) {
                std::string error;
                if (std::optional<MoCatalogue> catalogue = readMoCatalogue(
                        folder + "/locale/" + name + "/LC_MESSAGES/" + domain + ".mo", error))
                    return catalogue;
            }
    }
    return std::nullopt;
}

} // namespace tavrix
