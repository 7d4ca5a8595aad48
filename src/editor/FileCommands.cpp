#include "KeyTableMain.h"

#include "DialogRunner.h"
#include "DocumentsFolder.h"
#include "FileDialogs.h"
#include "HeaderBlock.h"
#include "MessageBoxes.h"
#include "NewDialog.h"
#include "Preview.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

namespace tavrix {

namespace {

std::string ToPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString FromPath(const std::string& path) {
    return QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(path)));
}

Ui::TFileDialogRequest TableFileRequest(const QString& title, const QString& folder) {
    // "*" rather than "*.*": here a file name need not have a dot.
    return {title,
            {QStringLiteral("Key Table Files (*.asm)"), QStringLiteral("All Files (*)")},
            QStringLiteral("asm"),
            folder};
}

} // namespace

QString TKeyMain::FileName() const {
    return FromPath(Document_.FileName());
}

QString TKeyMain::Describe() const {
    return Ui::FromCoreText(TableDescription(Document_.Table().TableType, Document_.FileName()));
}

void TKeyMain::UpdateCaption() {
    setWindowTitle(QStringLiteral("Table Editor - ") + Describe());
}

void TKeyMain::ShowFileError(const std::string& error) {
    Ui::MessageBoxes().Information(this, Ui::ApplicationTitle(), Ui::FromCoreText(error),
                                   Ui::TIcon::Critical);
}

void TKeyMain::New1Click() {
    TNewDialogForm dialog(this);
    dialog.setWindowTitle(QStringLiteral("New Tavrix Table..."));
    if (Ui::Dialogs().Exec(dialog) != QDialog::Accepted)
        return;
    if (!AskSaveChanges())
        return;
    Document_.New(dialog.ChosenType(), ToPath(Ui::UntitledPath(UntitledCount_)));
    ++UntitledCount_;
    ShowLoadedTable();
}

void TKeyMain::Open1Click() {
    const QString path = Ui::FileDialogs().GetOpenFileName(
        this, TableFileRequest(QStringLiteral("Open Key Table..."), QDir::currentPath()));
    if (path.isEmpty())
        return;
    if (!AskSaveChanges())
        return;
    OpenPath(path);
}

void TKeyMain::OpenFile(const QString& path) {
    if (AskSaveChanges())
        OpenPath(QFileInfo(path).absoluteFilePath());
}

void TKeyMain::OpenPath(const QString& path) {
    // A header that names no type is answered by the user.
    auto chooseType = [this]() -> std::optional<TTableType> {
        TNewDialogForm dialog(this);
        dialog.setWindowTitle(QStringLiteral("Assign a Tavrix Table type..."));
        if (Ui::Dialogs().Exec(dialog) != QDialog::Accepted)
            return std::nullopt;
        return dialog.ChosenType();
    };
    std::string error;
    switch (Document_.Open(ToPath(path), chooseType, error)) {
    case TTableDocument::TOpenResult::Opened:
        ShowLoadedTable();
        break;
    case TTableDocument::TOpenResult::ReadFailed:
        ShowFileError(error);
        break;
    case TTableDocument::TOpenResult::Cancelled:
    case TTableDocument::TOpenResult::Rejected:
        // The reader has told the user why; the open table stays as it was.
        break;
    }
}

bool TKeyMain::Save1Click() {
    if (!Document_.Loaded())
        return false;
    // The untitled name is reused in every run, so a file there may be an
    // earlier table of the user's.
    if (Document_.NeedsOverwriteQuestion()) {
        const QString text =
            QStringLiteral("\"%1\" already exists.\r\nReplace it?").arg(FileName());
        if (Ui::MessageBoxes().YesNo(this, tr("Warning"), text, Ui::TIcon::Warning,
                                     Ui::TAnswer::No) != Ui::TAnswer::Yes)
            return false;
    }
    std::string error;
    if (!Document_.Save(*this, error)) {
        ShowFileError(error);
        return false;
    }
    return true;
}

void TKeyMain::SaveAs1Click() {
    if (!Document_.Loaded())
        return;
    SaveFolder = QFileInfo(FileName()).absolutePath();
    const QString path =
        Ui::FileDialogs().GetSaveFileName(this, TableFileRequest(QString(), SaveFolder));
    if (path.isEmpty())
        return;
    std::string error;
    if (!Document_.SaveAs(ToPath(path), *this, error)) {
        ShowFileError(error);
        return;
    }
    UpdateCaption();
}

void TKeyMain::Preview1Click() {
    if (!Document_.Loaded())
        return;
    TPreviewForm preview(this);
    preview.setWindowTitle(QStringLiteral("Preview - ") + Describe());
    preview.SetLines(Document_.PreviewLines(*this));
    Ui::Dialogs().Exec(preview);
}

void TKeyMain::Exit1Click() {
    close();
}

void TKeyMain::ShowLoadedTable() {
    const TTableType type = Document_.Table().TableType;
    UpdateCaption();
    Save1->setEnabled(true);
    SaveAs1->setEnabled(true);
    LayOutTableView();
    Preview1->setEnabled(true);
    SetMacro1->setEnabled(type.Chip == txcPentra || type.Chip == txcQuesk);
    Keys1->menuAction()->setEnabled(true);
    Options1->menuAction()->setEnabled(true);
    SetFN11->setEnabled(LevelCount(type) >= 2);
    SetFN21->setEnabled(LevelCount(type) >= 3);
    ImageToGrid();
    emit TableShown();
}

} // namespace tavrix
