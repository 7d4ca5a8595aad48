#include "platform/MessageBoxReporter.h"

#include "document/SourceScanner.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringDecoder>

namespace tavrix::platform {

namespace {

Icon iconOf(std::string_view kind) {
    if (kind == "ERROR")
        return Icon::Critical;
    if (kind == "WARNING")
        return Icon::Warning;
    return Icon::None;
}

// The graver of two icons: an error outweighs any number of warnings.
Icon graver(Icon a, Icon b) {
    auto weight = [](Icon icon) {
        return icon == Icon::Critical ? 2 : icon == Icon::Warning ? 1 : 0;
    };
    return weight(b) > weight(a) ? b : a;
}

} // namespace

QString fromCoreText(const std::string& text) {
    const QByteArrayView bytes(text.data(), static_cast<qsizetype>(text.size()));
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString decoded = utf8(bytes);
    if (!utf8.hasError())
        return decoded;
    return QString::fromLatin1(bytes);
}

void MessageBoxReporter::showMessage(const std::string& text) {
    take(fromCoreText(text), Icon::None);
}

void MessageBoxReporter::showSourceMessage(const SourceMessage& message) {
    take(fromCoreText(sourceMessageText(message.kind, message.text, message.line, message.lineText,
                                        message.column)),
         iconOf(message.kind));
}

void MessageBoxReporter::take(const QString& text, Icon icon) {
    if (!m_collecting) {
        m_kept = {text};
        m_count = 1;
        m_icon = icon;
        showCollected();
        return;
    }
    ++m_count;
    m_icon = graver(m_icon, icon);
    if (m_kept.size() < messagesInBoxDetails)
        m_kept.append(text.size() > maxMessageLength ? text.left(maxMessageLength) + QChar(0x2026)
                                                     : text);
}

void MessageBoxReporter::startCollecting() {
    m_collecting = true;
}

void MessageBoxReporter::showCollected() {
    if (m_count == 0)
        return;
    const QString caption = m_subject.isEmpty()
                                ? applicationTitle()
                                : applicationTitle() + QStringLiteral(" - ") + m_subject;
    QString text = m_kept.mid(0, messagesInBoxText).join(QStringLiteral("\r\n"));
    QString detail;
    if (m_count > messagesInBoxText) {
        const QLocale locale;
        text += QStringLiteral("\r\n") +
                QCoreApplication::translate("MessageBoxReporter", "and %1 more")
                    .arg(locale.toString(m_count - messagesInBoxText));
        detail = m_kept.join(QLatin1Char('\n'));
        if (m_count > m_kept.size())
            detail += QLatin1Char('\n') +
                      QCoreApplication::translate("MessageBoxReporter", "and %1 more not listed")
                          .arg(locale.toString(m_count - m_kept.size()));
    }
    const Icon icon = m_icon;
    m_kept.clear();
    m_count = 0;
    m_icon = Icon::None;
    messageBoxes().information(m_parent, caption, text, icon, detail);
}

void MessageBoxReporter::stopCollecting() {
    showCollected();
    m_collecting = false;
}

} // namespace tavrix::platform
