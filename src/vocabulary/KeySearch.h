#pragma once

// Finding a key code by what a user calls it: its caption, another common
// name ("Print Screen", "Delete", "Super", "Keypad 7") or its code ("0x68",
// "$68"). The key selection dialog, Find Key and tavrix-table find all ask
// here, so that a name finds the same key everywhere.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix {

// How well a query names a key, weakest first: a better match wins where a
// query fits several keys ("a" is part of "Alt" but the whole of "A"). The
// host layout's legend beats a US caption: with German legends "Z" is the
// key that prints Z, not the US keyboard's Z.
enum class KeyMatch { None, Part, WholeName, WholeCaption, WholeLegend };

// The names `code` goes by: its host legend where it has one ("Z", "z"),
// its captions on one line, then its other names. Empty for a code without
// a caption.
std::vector<std::string> keyNames(std::uint16_t code);

// How `query` fits `code`, case-insensitive, blanks, hyphens and underscores
// aside ("vol up" fits "VolUp"): part or whole of a name, or the whole code
// as "0x68" or "$68". A blank query fits nothing.
KeyMatch matchKey(std::string_view query, std::uint16_t code);

// The first code of `codes` that fits `query` best, none when none fits.
std::optional<std::uint16_t> bestKeyMatch(std::string_view query,
                                          std::span<const std::uint16_t> codes);

// The key code `name` names as a whole (a caption, another name or a code),
// none when it names no key; a caption wins over another key's other name.
std::optional<std::uint16_t> keyNamed(std::string_view name);

// Every key code with a caption that `query` fits at all, in code order: what
// to offer when a name named no key.
std::vector<std::uint16_t> keysMatching(std::string_view query);

} // namespace tavrix
