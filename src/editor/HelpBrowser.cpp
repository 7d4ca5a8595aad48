#include "editor/HelpBrowser.h"

#include "translations/Translations.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QTextBrowser>
#include <QUrl>

#include <algorithm>

namespace tavrix {

namespace {

// Where the guide may be, first first: installed with the program, then in
// the sources of a program that runs from its build tree.
QStringList userGuideFolders() {
    QStringList folders{QCoreApplication::applicationDirPath() +
                        QStringLiteral("/../share/tavrix-editor/help")};
#ifdef TAVRIX_HELP_SOURCE_DIR
    folders << QStringLiteral(TAVRIX_HELP_SOURCE_DIR);
#endif
    return folders;
}

QStringList userGuidePlaces() {
    QStringList places;
    for (const QString& folder : userGuideFolders())
        places << folder + QStringLiteral("/index.html");
    return places;
}

} // namespace

QString userGuidePath(const QString& language) {
    // "fr_CA" reads index.fr_CA.html, else index.fr.html, else the English
    // index.html.
    QStringList names;
    if (!language.isEmpty() && language != QLatin1String("en")) {
        names << QStringLiteral("index.%1.html").arg(language);
        if (const qsizetype territory = language.indexOf(QLatin1Char('_')); territory > 0)
            names << QStringLiteral("index.%1.html").arg(language.left(territory));
    }
    names << QStringLiteral("index.html");
    for (const QString& name : names)
        for (const QString& folder : userGuideFolders())
            if (const QFileInfo page(folder + QLatin1Char('/') + name);
                page.isFile() && page.isReadable())
                return page.canonicalFilePath();
    return {};
}

HelpBrowser::HelpBrowser(const QString& page, const QString& anchor, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("HelpBrowser"));
    setWindowTitle(tr("User Guide"));
    // A window to read beside the editor: it may be moved, resized and
    // maximised, and the editor goes on working while it is open.
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("helpText"));
    // Links between the guide's pages and to their headings stay here; a
    // link out of the guide, should one come, opens in the desktop's browser.
    m_browser->setOpenExternalLinks(true);
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] {
        if (const QString title = m_browser->documentTitle(); !title.isEmpty())
            setWindowTitle(title);
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* column = new QVBoxLayout(this);
    column->addWidget(m_browser);
    column->addWidget(buttons);

    // About forty lines of some seventy characters, as far as the screen
    // has room.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QFontMetrics metrics(m_browser->font());
    resize(std::min(metrics.averageCharWidth() * 80 + 80, room.width() * 9 / 10),
           std::min(metrics.lineSpacing() * 40, room.height() * 9 / 10));

    if (page.isEmpty() || !QFileInfo(page).isReadable()) {
        showMissing(page);
        return;
    }
    QUrl url = QUrl::fromLocalFile(page);
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    m_browser->setSource(url);
    m_browser->setFocus();
}

void HelpBrowser::showAnchor(const QString& anchor) {
    if (!anchor.isEmpty())
        m_browser->scrollToAnchor(anchor);
}

void HelpBrowser::showMissing(const QString& page) {
    QStringList places = userGuidePlaces();
    if (!page.isEmpty() && !places.contains(page))
        places.prepend(page);
    QString list;
    for (const QString& place : places)
        list += QStringLiteral("<li><code>%1</code></li>")
                    .arg(QFileInfo(place).absoluteFilePath().toHtmlEscaped());
    m_browser->setHtml(tr("<h1>The user guide is missing</h1>"
                          "<p>The user guide was not found in any of these places:</p><ul>%1</ul>"
                          "<p>Installing the editor again puts it back. Meanwhile the manual page, "
                          "<code>man tavrix-editor</code>, describes the editor.</p>")
                           .arg(list));
    setWindowTitle(tr("User Guide Missing"));
}

void showUserGuide(QWidget* parent, const QString& anchor) {
    // One guide beside each window: asked for again, it comes to the front.
    auto* guide =
        parent ? parent->findChild<HelpBrowser*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!guide) {
        guide = new HelpBrowser(userGuidePath(catalogueLanguage()), anchor, parent);
        guide->setAttribute(Qt::WA_DeleteOnClose);
    }
    guide->show();
    // Shown, the page has the width it is laid out for, which decides where
    // the anchor is.
    guide->showAnchor(anchor);
    guide->raise();
    guide->activateWindow();
}

} // namespace tavrix
