#pragma once

// The keyboard layouts the system knows, with their variants, as the
// desktop's own keyboard settings list them (libxkbregistry).

#include <string>
#include <vector>

namespace tavrix {

struct LayoutVariant {
    std::string name;        // "nodeadkeys"
    std::string description; // "German (no dead keys)"
};

struct KnownLayout {
    std::string name;        // "de"
    std::string description; // "German"
    std::vector<LayoutVariant> variants;
};

// By description, each layout's variants likewise; empty where the registry
// cannot be read.
std::vector<KnownLayout> knownLayouts();

} // namespace tavrix
