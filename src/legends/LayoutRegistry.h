#pragma once

// The keyboard layouts the system knows, with their variants, as the
// desktop's own keyboard settings list them (libxkbregistry).

#include <string>
#include <string_view>
#include <vector>

namespace tavrix {

class MoCatalogue;

struct LayoutVariant {
    std::string name;        // "nodeadkeys"
    std::string description; // "German (no dead keys)"
    std::string translated;  // "Deutsch (ohne Akzenttasten)"; empty where untranslated
};

struct KnownLayout {
    std::string name;        // "de"
    std::string description; // "German"
    std::string translated;  // "Deutsch"; empty where untranslated
    std::vector<LayoutVariant> variants;
};

// By description, each layout's variants likewise; empty where the registry
// cannot be read.
std::vector<KnownLayout> knownLayouts();

// The gettext domain of the XKB data's catalogues of the descriptions.
inline constexpr const char* xkbDescriptionDomain = "xkeyboard-config";

// Fills in each description's translation from `catalogue` and sorts the
// layouts, and each one's variants, by the description shown: the
// translated one where there is one.
void translateDescriptions(std::vector<KnownLayout>& layouts, const MoCatalogue& catalogue);

// "de" -> "German", "de(nodeadkeys)" -> "German (no dead keys)", translated
// where `layouts` has the translation; empty for a layout not among them.
std::string layoutDescription(const std::vector<KnownLayout>& layouts, std::string_view name);

} // namespace tavrix
