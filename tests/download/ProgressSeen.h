#pragma once

// What a download's progress dialog showed. The look is queued before the
// menu item is chosen, so it runs in the download's own event loop, ahead of
// every update the worker sends the dialog, and follows its bar from there.

#include <QCoreApplication>
#include <QProgressBar>
#include <QProgressDialog>

#include <algorithm>
#include <chrono>
#include <functional>
#include <semaphore>
#include <utility>

namespace tavrix::test {

struct ProgressSeen {
    bool found = false;
    QString label;
    int maximum = -1;
    Qt::WindowModality modality = Qt::NonModal;
    int highest = -1; // the furthest its bar went during the run
};

// Looks for the dialog named `name` under `owner` once the event loop runs,
// then runs `during` there.
inline void watchProgress(QObject* owner, const QString& name, ProgressSeen& seen,
                          std::function<void()> during = {}) {
    QMetaObject::invokeMethod(
        owner,
        [owner, name, &seen, during = std::move(during)] {
            if (auto* dialog = owner->findChild<QProgressDialog*>(name)) {
                seen.found = true;
                seen.label = dialog->labelText();
                seen.maximum = dialog->maximum();
                seen.modality = dialog->windowModality();
                if (auto* bar = dialog->findChild<QProgressBar*>()) {
                    seen.highest = bar->value();
                    QObject::connect(bar, &QProgressBar::valueChanged, bar, [&seen](int value) {
                        seen.highest = std::max(seen.highest, value);
                    });
                }
            }
            if (during)
                during();
        },
        Qt::QueuedConnection);
}

// Holds a chip's sending thread at one report while the window looks at the
// download. The waits end on their own only when a download that should be
// running on a worker is not, so that the test fails instead of hanging.
class HeldReport {
public:
    // For VirtualChip::pauseAtReport: runs on the sending thread.
    std::function<void()> pause() {
        return [this] {
            reached.release();
            (void)resumed.try_acquire_for(hangGuard);
        };
    }
    // On the window's thread: whether the sender got to the report.
    bool waitUntilReached() { return reached.try_acquire_for(hangGuard); }
    void resume() { resumed.release(); }

private:
    static constexpr std::chrono::seconds hangGuard{20};
    std::binary_semaphore reached{0};
    std::binary_semaphore resumed{0};
};

} // namespace tavrix::test
