/*
 * Finds keys by the names a user may type. namesOf() gathers a key's names in three groups, host
 * legends, captions and other names, and counts the first two; matchKey() turns the group of the
 * first whole fit into a rank, so the order of that list decides how good a match is.
 * bestKeyMatch() picks the highest rank among given codes, while keyNamed() and keysMatching() go
 * through the codes 1 to 255. Names are gathered anew for each call, so a change of the installed
 * host legends takes effect at once.
 */
#include "vocabulary/KeySearch.h"

#include "vocabulary/HostLegends.h"
#include "vocabulary/KeyCaption.h"
#include "vocabulary/KeyVocabulary.h"

#include <algorithm>
#include <cctype>

namespace tavrix {
namespace {

struct OtherNames {
    std::uint16_t code;
    // Views of string literals, which live as long as the program.
    std::vector<std::string_view> names;
};

// The names other programs, keyboards and manuals give the keys whose
// captions are short or unusual. The keypad keys get theirs by rule below.
const std::vector<OtherNames>& otherNames() {
    static const std::vector<OtherNames> names{
        {0x29, {"Escape"}},
        {0x46, {"Print Screen", "PrtSc", "PrtScn", "Print"}},
        {0x47, {"Scroll", "ScrLk"}},
        {0x48, {"Break"}},
        {0x49, {"Insert"}},
        {0x4C, {"Delete"}},
        {0x4A, {"Pos1"}},
        {0x4B, {"Page Up"}},
        {0x4E, {"Page Down"}},
        {0x52, {"Up Arrow", "Arrow Up"}},
        {0x51, {"Down Arrow", "Arrow Down"}},
        {0x50, {"Left Arrow", "Arrow Left"}},
        {0x4F, {"Right Arrow", "Arrow Right"}},
        {0x2A, {"Back Space", "BkSp"}},
        {0x2C, {"Spacebar", "Blank"}},
        {0x39, {"Caps", "Caps Lock"}},
        {0x53, {"Num Lock", "NumLk"}},
        {0xE0, {"Ctrl", "Control", "L-Control"}},
        {0xE4, {"R-Control"}},
        {0xE1, {"Shift"}},
        {0xE2, {"Alt", "Option"}},
        {0xE6, {"Alt Gr", "R-Option"}},
        {0xE3, {"Win", "Super", "GUI", "Meta", "Windows", "Command", "L-Super", "L-GUI",
                "L-Meta"}},
        {0xE7, {"R-Super", "R-GUI", "R-Meta"}},
        {0x65, {"Menu", "Application", "Context Menu"}},
        {0x80, {"Volume Up"}},
        {0x81, {"Volume Down"}},
        {0x7F, {"Audio Mute"}},
        {0x32, {"Hash 2", "Non-US Hash"}},
        {0x64, {"Backslash 2", "Non-US Backslash"}},
        {0x35, {"Grave", "Backtick", "Tilde"}},
        {0x2D, {"Minus"}},
        {0x2E, {"Equal", "Equals"}},
        {0x2F, {"Left Bracket"}},
        {0x30, {"Right Bracket"}},
        {0x31, {"Backslash"}},
        {0x33, {"Semicolon"}},
        {0x34, {"Quote", "Apostrophe"}},
        {0x36, {"Comma"}},
        {0x37, {"Period", "Dot"}},
        {0x38, {"Slash"}},
        {0xFD, {"Left Mouse", "Left Click"}},
        {0xFC, {"Right Mouse", "Right Click"}},
        {0xFB, {"Middle Mouse", "Middle Click"}},
        {0x9A, {"System Request"}},
    };
    return names;
}

// "Num 7" is "Keypad 7" and "KP 7" elsewhere, "Num-Enter" "Keypad Enter".
void addKeypadNames(const std::string& caption, std::vector<std::string>& names) {
    constexpr std::string_view num = "Num";
    // The caption must be longer than "Num", or there would be no character behind it to look at.
    // Two-line captions arrive here already joined, "Num-Enter" for example.
    if (caption.size() <= num.size() || caption.compare(0, num.size(), num) != 0)
        return;
    const char after = caption[num.size()];
    if (after != ' ' && after != '-')
        return; // NumLock is no keypad key
    const std::string rest = caption.substr(num.size() + 1);
    names.push_back("Keypad " + rest);
    names.push_back("KP " + rest);
}

// Lower case without blanks, hyphens and underscores: how names compare.
std::string folded(std::string_view text) {
    // "page-up" and "Page Up" both become "pageup". The cast matters for UTF-8 legends such as
    // "Ö": their bytes may be negative as char, which std::tolower does not accept.
    std::string fold;
    for (const char c : text)
        if (c != ' ' && c != '-' && c != '_')
            fold += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return fold;
}

std::string lowered(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// How `query` fits one name; a query of nothing but blanks and hyphens ("-")
// compares as it is.
bool fitsWhole(std::string_view query, std::string_view name) {
    const std::string q = folded(query);
    return q.empty() ? lowered(query) == lowered(name) : q == folded(name);
}

bool fitsPart(std::string_view query, std::string_view name) {
    // An empty folded query would be found in every name, hence the comparison as it is. Since
    // blanks are gone before the search, a query may also span two words: "geu" fits "Page Up".
    const std::string q = folded(query);
    return q.empty() ? lowered(name).find(lowered(query)) != std::string::npos
                     : folded(name).find(q) != std::string::npos;
}

// Key code 0x68 answers to "0x68" and "$68" in either case, but not to a bare "68". keyCodeText()
// pads to two digits, so code 5 needs "0x05" or "$05".
bool namesCode(std::string_view query, std::uint16_t code) {
    const std::string q = lowered(query);
    const std::string hex = lowered(keyCodeText(code)); // "0x68"
    return q == hex || q == "$" + hex.substr(2);
}

// True for an empty text as well, since all_of finds nothing against it.
bool isBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

// A key's names: its host legends, then its captions, then the rest.
struct Names {
    std::vector<std::string> all;
    // Both are counts, not positions: legends sit at 0 up to `legends`, captions in the next
    // `captions` places, and the other names behind them.
    std::size_t legends = 0;
    std::size_t captions = 0;
};

// Compares exactly, so "Z" and "z" both stay. A caption equal to a legend is not added again and
// keeps the legend's better place.
void addOnce(std::vector<std::string>& names, std::string name) {
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(std::move(name));
}

Names namesOf(std::uint16_t code) {
    std::vector<std::string> names;
    if (const HostLegend* legend = hostLegend(code)) {
        addOnce(names, legend->base);
        addOnce(names, legend->typed);
    }
    const std::size_t legends = names.size();
    // Several vocabulary entries may share one usage; each different caption counts.
    for (const KeyEntry& entry : keyVocabulary())
        if (entry.usage == code)
            addOnce(names, oneLineCaption(entry.caption));
    const std::size_t captions = names.size() - legends;
    // The copy is needed: addKeypadNames() appends to the same vector, which may move its strings
    // while the caption is still being read. The bounds were fixed before, so the added names are
    // not visited themselves and rank as other names.
    for (std::size_t i = legends; i < legends + captions; ++i)
        addKeypadNames(std::string(names[i]), names);
    for (const OtherNames& other : otherNames())
        if (other.code == code)
            names.insert(names.end(), other.names.begin(), other.names.end());
    return {names, legends, captions};
}

} // namespace

std::vector<std::string> keyNames(std::uint16_t code) {
    return namesOf(code).all;
}

KeyMatch matchKey(std::string_view query, std::uint16_t code) {
    if (isBlank(query))
        return KeyMatch::None;
    const auto [names, legends, captions] = namesOf(code);
    // A query that is the key's code starts at WholeName. A whole fit below can still replace
    // that, a partial one cannot.
    KeyMatch best = namesCode(query, code) ? KeyMatch::WholeName : KeyMatch::None;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The first whole fit decides, as the names stand in order of rank. With 2 legends and 1
        // caption, index 0 or 1 gives WholeLegend, 2 gives WholeCaption and 3 onwards WholeName.
        if (fitsWhole(query, names[i]))
            return i < legends              ? KeyMatch::WholeLegend
                   : i < legends + captions ? KeyMatch::WholeCaption
                                            : KeyMatch::WholeName;
        if (best == KeyMatch::None && fitsPart(query, names[i]))
            best = KeyMatch::Part;
    }
    return best;
}

std::optional<std::uint16_t> bestKeyMatch(std::string_view query,
                                          std::span<const std::uint16_t> codes) {
    std::optional<std::uint16_t> best;
    KeyMatch bestMatch = KeyMatch::None;
    for (const std::uint16_t code : codes) {
        const KeyMatch match = matchKey(query, code);
        // Relies on the order of KeyMatch's enumerators. Being strict, it keeps the earlier of two
        // equally good codes, and nothing is chosen when no code matches.
        if (match > bestMatch) {
            best = code;
            bestMatch = match;
        }
    }
    return best;
}

namespace {

// Every code a table's byte can hold.
const std::vector<std::uint16_t>& everyKeyCode() {
    static const std::vector<std::uint16_t> codes = [] {
        std::vector<std::uint16_t> all;
        // Code 0 is left out. The counter is wider than a byte, so it can pass 0xFF and end the
        // loop.
        for (std::uint16_t code = 1; code <= 0xFF; ++code)
            all.push_back(code);
        return all;
    }();
    return codes;
}

} // namespace

std::optional<std::uint16_t> keyNamed(std::string_view name) {
    const std::optional<std::uint16_t> best = bestKeyMatch(name, everyKeyCode());
    // bestKeyMatch() gives only the code, so its rank is worked out once more. A mere partial fit
    // does not name a key; among equal whole fits the lowest code wins.
    if (best && matchKey(name, *best) > KeyMatch::Part)
        return best;
    return std::nullopt;
}

std::vector<std::uint16_t> keysMatching(std::string_view query) {
    std::vector<std::uint16_t> codes;
    // A code without names is skipped even when the query spells it in hex, which matchKey() alone
    // would accept. The result is in ascending order of code.
    for (const std::uint16_t code : everyKeyCode())
        if (!keyNames(code).empty() && matchKey(query, code) != KeyMatch::None)
            codes.push_back(code);
    return codes;
}

} // namespace tavrix
