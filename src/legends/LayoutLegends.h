#pragma once

// The legends a keyboard layout prints on the keys of the vocabulary,
// computed from the layout's keymap: what setHostLegends installs.

#include "legends/LayoutName.h"
#include "vocabulary/HostLegends.h"

#include <optional>
#include <string>

namespace tavrix {

// None, with the reason in `error` ("no keyboard layout \"xx\""), for a
// layout that cannot be compiled.
std::optional<HostLegends> layoutLegends(const LayoutName& name, std::string& error);

// The same for a name as parseLayoutName reads it.
std::optional<HostLegends> layoutLegends(std::string_view name, std::string& error);

} // namespace tavrix
