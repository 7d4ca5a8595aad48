#pragma once

// A translator for tests that marks every text it is asked for: ‹text in the
// language›. A text on screen without marks, or with letters outside them,
// never went through a catalogue. The texts the language's catalogues lack
// come back in English, marked, and are kept in `missing`.

#include "translations/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <set>
#include <string>

namespace tavrix::test {

inline constexpr QChar markOpen{0x2039};
inline constexpr QChar markClose{0x203A};

class MarkingTranslator final : public QTranslator {
public:
    explicit MarkingTranslator(const QLocale& language) {
        for (const QString& place : catalogueFolders())
            if ((m_loaded = m_own.load(language, QStringLiteral("tavrix"), QStringLiteral("_"),
                                       place)))
                break;
        m_loaded = m_qt.load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                   m_loaded;
        QCoreApplication::installTranslator(this);
    }

    // Whether the program's catalogue and Qt's were both found.
    bool loaded() const { return m_loaded; }

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        QString text = m_own.translate(context, sourceText, disambiguation, n);
        if (text.isEmpty())
            text = m_qt.translate(context, sourceText, disambiguation, n);
        if (text.isEmpty()) {
            missing.insert(std::string(context) + ": " + sourceText);
            text = QString::fromUtf8(sourceText);
        }
        return markOpen + text + markClose;
    }

    mutable std::set<std::string> missing;

private:
    bool m_loaded = false;
    QTranslator m_own;
    QTranslator m_qt;
};

// `text` without its marks.
inline QString unmarkedText(QString text) {
    return text.remove(markOpen).remove(markClose);
}

// What of `text` lies outside the marks: what no catalogue translated.
inline QString unmarkedPart(const QString& text) {
    QString outside;
    int depth = 0;
    for (const QChar c : text) {
        if (c == markOpen)
            ++depth;
        else if (c == markClose)
            depth = std::max(0, depth - 1);
        else if (depth == 0)
            outside += c;
    }
    return outside;
}

} // namespace tavrix::test
