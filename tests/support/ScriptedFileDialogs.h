#pragma once

// File dialogs for tests: records every request and answers from a queue of
// paths (an empty path cancels). It installs itself while it lives and puts
// back the previous implementation when it goes.

#include "platform/FileDialogs.h"

#include <deque>
#include <vector>

namespace tavrix::platform {

class ScriptedFileDialogs final : public FileDialogs {
public:
    struct Shown {
        bool save;
        FileDialogRequest request;
    };

    ScriptedFileDialogs();
    ~ScriptedFileDialogs() override;
    ScriptedFileDialogs(const ScriptedFileDialogs&) = delete;
    ScriptedFileDialogs& operator=(const ScriptedFileDialogs&) = delete;

    // Paths for the coming dialogs; an empty queue cancels.
    std::deque<QString> paths;
    std::vector<Shown> shown;

    QString getOpenFileName(QWidget* parent, const FileDialogRequest& request) override;
    QString getSaveFileName(QWidget* parent, const FileDialogRequest& request) override;

private:
    QString next(bool save, const FileDialogRequest& request);
    FileDialogs* previous;
};

} // namespace tavrix::platform
