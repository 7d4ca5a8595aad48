#include "MessageBoxReporter.h"

#include "MessageBoxes.h"

#include <QStringDecoder>

namespace tavrix::Ui {

QString FromCoreText(const std::string& text) {
    const QByteArrayView bytes(text.data(), static_cast<qsizetype>(text.size()));
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString decoded = utf8(bytes);
    if (!utf8.hasError())
        return decoded;
    return QString::fromLatin1(bytes);
}

void TMessageBoxReporter::ShowMessage(const std::string& text) {
    MessageBoxes().Information(Parent, ApplicationTitle(), FromCoreText(text), TIcon::None);
}

} // namespace tavrix::Ui
