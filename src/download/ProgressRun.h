#pragma once

// Runs a download while the window stays drawn: the chips are written from a
// worker thread, the wait cursor shows throughout, and a progress dialog,
// modal to the window, comes up when the run lasts over half a second. One
// chip or many, the dialog counts reports.

#include <QString>

#include <cstddef>
#include <functional>

class QWidget;

namespace tavrix {

// The job calls it after each report with the reports sent so far, never
// from two threads at once.
using ReportsSent = std::function<void(std::size_t sent)>;

// What the progress dialog says while `reports` reports go out; the dialog
// is found by `objectName`.
struct ProgressShown {
    QString label;
    QString objectName;
    std::size_t reports = 0;
};

// Runs `job` on a worker thread and returns when it is done. Events run
// meanwhile, so the caller keeps what the job reads as it is until then.
void runWithProgress(QWidget* parent, const ProgressShown& shown,
                     const std::function<void(const ReportsSent&)>& job);

} // namespace tavrix
