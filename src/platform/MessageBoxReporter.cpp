#include "platform/MessageBoxReporter.h"

#include "platform/MessageBoxes.h"

#include <QStringDecoder>

namespace tavrix::platform {

QString fromCoreText(const std::string& text) {
    const QByteArrayView bytes(text.data(), static_cast<qsizetype>(text.size()));
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString decoded = utf8(bytes);
    if (!utf8.hasError())
        return decoded;
    return QString::fromLatin1(bytes);
}

void MessageBoxReporter::showMessage(const std::string& text) {
    const QString caption = m_subject.isEmpty()
                                ? applicationTitle()
                                : applicationTitle() + QStringLiteral(" - ") + m_subject;
    messageBoxes().information(m_parent, caption, fromCoreText(text), Icon::None);
}

} // namespace tavrix::platform
