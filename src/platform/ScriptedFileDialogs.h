#pragma once

// File dialogs for tests: records every request and answers from a queue of
// paths (an empty path cancels). It installs itself while it lives and puts
// back the previous implementation when it goes.

#include "FileDialogs.h"

#include <deque>
#include <vector>

namespace tavrix::Ui {

class TScriptedFileDialogs final : public TFileDialogs {
public:
    struct TShown {
        bool Save;
        TFileDialogRequest Request;
    };

    TScriptedFileDialogs();
    ~TScriptedFileDialogs() override;
    TScriptedFileDialogs(const TScriptedFileDialogs&) = delete;
    TScriptedFileDialogs& operator=(const TScriptedFileDialogs&) = delete;

    // Paths for the coming dialogs; an empty queue cancels.
    std::deque<QString> Paths;
    std::vector<TShown> Shown;

    QString GetOpenFileName(QWidget* parent, const TFileDialogRequest& request) override;
    QString GetSaveFileName(QWidget* parent, const TFileDialogRequest& request) override;

private:
    QString Next(bool save, const TFileDialogRequest& request);
    TFileDialogs* Previous;
};

} // namespace tavrix::Ui
