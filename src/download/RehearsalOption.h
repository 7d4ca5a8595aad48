#pragma once

// The editor's rehearsal: virtual chips in the Download menu in place of the
// attached ones, asked for on the command line with --virtual-chips N and
// --report-ms T.

#include "hid/VirtualChipController.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace tavrix {

struct Rehearsal {
    std::size_t chips = 0;
    int reportMs = 0; // how long each chip takes a report
};

// The rehearsal the option values ask for (nullopt: the option was not
// given). Answers nullopt with `error` empty when none is asked for, and
// nullopt with the reason in `error` when a value is refused.
std::optional<Rehearsal> parseRehearsal(const std::optional<QString>& chips,
                                        const std::optional<QString>& reportMs, QString& error);

// A controller marked as a rehearsal, with the rehearsal's chips plugged in;
// they carry `vendorId`, so that the menu lists them as chips.
std::unique_ptr<VirtualHidController> rehearsalController(const Rehearsal& rehearsal,
                                                          std::uint16_t vendorId);

} // namespace tavrix
