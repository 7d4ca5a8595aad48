/*
 * Turns two optional command line texts into a checked chip count and report time, then builds a
 * controller holding that many virtual chips. Parsing stops at the first refused value, so only
 * settings within their bounds come out of it.
 */
#include "download/RehearsalOption.h"

#include <QCoreApplication>

#include <charconv>
#include <chrono>
#include <string>

namespace tavrix {
namespace {

// Digits alone: no sign, no spaces, nothing after the number.
template <typename Number> bool parseBounded(const QString& text, Number most, Number& value) {
    const std::string digits = text.toStdString();
    const char* end = digits.data() + digits.size();
    // Reading stops at the first character that does not fit, so "12x" leaves stop short of end
    // and is refused; a number too large for the type sets failure.
    const auto [stop, failure] = std::from_chars(digits.data(), end, value);
    // The minus is tested apart because a signed Number accepts it: "-5" would parse and pass the
    // upper bound.
    return !digits.empty() && digits.front() != '-' && failure == std::errc{} && stop == end &&
           value <= most;
}

} // namespace

std::optional<Rehearsal> parseRehearsal(const std::optional<QString>& chips,
                                        const std::optional<QString>& reportMs, QString& error) {
    // Cleared first, since an old text would make "none asked for" look like a refusal.
    error.clear();
    if (!chips) {
        if (reportMs)
            //: Options of the editor's command line; keep them as they are
            error =
                QCoreApplication::translate("RehearsalOption", "--report-ms needs --virtual-chips");
        return std::nullopt;
    }
    Rehearsal rehearsal;
    if (!parseBounded(*chips, maxVirtualChips, rehearsal.chips)) {
        error =
            QCoreApplication::translate(
                "RehearsalOption", "--virtual-chips needs a number of chips from 0 to %1, not '%2'")
                .arg(maxVirtualChips)
                .arg(*chips);
        return std::nullopt;
    }
    if (reportMs && !parseBounded(*reportMs, maxReportMs, rehearsal.reportMs)) {
        error = QCoreApplication::translate(
                    "RehearsalOption",
                    "--report-ms needs a number of milliseconds from 0 to %1, not '%2'")
                    .arg(maxReportMs)
                    .arg(*reportMs);
        return std::nullopt;
    }
    return rehearsal;
}

std::unique_ptr<VirtualHidController> rehearsalController(const Rehearsal& rehearsal,
                                                          std::uint16_t vendorId) {
    auto controller = std::make_unique<VirtualHidController>();
    controller->markAsRehearsal();
    // With 0 chips nothing is plugged in, yet the controller still counts as a rehearsal.
    for (std::size_t k = 0; k < rehearsal.chips; ++k)
        plugRehearsalChip(*controller, vendorId, std::chrono::milliseconds(rehearsal.reportMs));
    return controller;
}

} // namespace tavrix
