#pragma once

// The legends the user's own keyboard layout prints on the keys: where a key
// prints a character there ("Z" on the key a US keyboard calls Y), that is
// the key's caption in every view and text. Installed once by the editor from
// its setting and by the tool from --legends; none installed means US names.

#include <cstdint>
#include <map>
#include <string>

namespace tavrix {

// UTF-8 texts of one key in the layout.
struct HostLegend {
    std::string base;    // as the keycap prints it: "Z", "Ö", "7", "^"
    std::string shifted; // the second, smaller legend ("/" on 7); empty for none
    std::string typed;   // what the key types unshifted ("z", "ö"), for searches
};

struct HostLegends {
    std::string layout; // "de(nodeadkeys)"; empty for US names
    // "German (no dead keys)", in the user's language where the system
    // translates it; empty where the layout's description is not known.
    std::string description;
    // Only keys that print a character in the layout; every other key keeps
    // its US name.
    std::map<std::uint16_t, HostLegend> byUsage;
};

void setHostLegends(HostLegends legends);
const HostLegends& hostLegends();
// The legend of key code `usage`; null where the US name stands.
const HostLegend* hostLegend(std::uint16_t usage);

// Installs legends for its lifetime and then puts back the ones before.
class ScopedHostLegends {
public:
    explicit ScopedHostLegends(HostLegends legends);
    ~ScopedHostLegends();
    ScopedHostLegends(const ScopedHostLegends&) = delete;
    ScopedHostLegends& operator=(const ScopedHostLegends&) = delete;

private:
    HostLegends m_previous;
};

} // namespace tavrix
