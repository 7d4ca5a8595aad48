#include "vocabulary/KeySearch.h"

#include "vocabulary/HostLegends.h"
#include "vocabulary/KeyCaption.h"
#include "vocabulary/KeyVocabulary.h"

#include <algorithm>
#include <cctype>

namespace tavrix {
namespace {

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
    KeyEntry entry;
    findKeyByUsage(code, entry);
    addOnce(names, oneLineCaption(entry.caption));
    addOnce(names, std::string(entry.secondCaption));
    const std::size_t captions = names.size() - legends;
    for (std::size_t i = legends; i < legends + captions; ++i)
        addKeypadNames(std::string(names[i]), names);
    for (const std::string_view name : entry.names)
        names.emplace_back(name);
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
