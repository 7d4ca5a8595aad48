#pragma once

// The user guide: HTML pages that ship with the program, read in a window of
// their own beside the editor, without a network.

#include <QDialog>
#include <QString>

class QTextBrowser;

namespace tavrix {

// The guide's first page in `language` ("de", "fr"; "en" for English, the
// English page too where a language has none): the copy installed with the
// program (<prefix>/share/tavrix-editor/help, found from the program's own
// folder), else the copy in the sources of a program run from its build
// tree. Empty when neither is there.
QString userGuidePath(const QString& language = QStringLiteral("en"));

class HelpBrowser : public QDialog {
    Q_OBJECT

public:
    // Shows `page` at `anchor`, when given; a page that cannot be read
    // shows what is missing and where it was looked for instead.
    HelpBrowser(const QString& page, const QString& anchor, QWidget* parent);

    QTextBrowser* browser() const { return m_browser; }
    // Shows `anchor` of the page shown; the start of the page for none.
    void showAnchor(const QString& anchor);

private:
    void showMissing(const QString& page);

    QTextBrowser* m_browser = nullptr;
};

// Opens the user guide, in the language of the program's texts, beside
// `parent` at `anchor` ("shortcuts" for the
// table of keyboard shortcuts), or brings the one already open to the front
// there. The window stays open while the user works.
void showUserGuide(QWidget* parent, const QString& anchor = {});

} // namespace tavrix
