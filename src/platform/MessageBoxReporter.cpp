#include "platform/MessageBoxReporter.h"

#include "document/SourceScanner.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include <QCoreApplication>
#include <QStringDecoder>

namespace tavrix::platform {

namespace {

// A count as the translations take it; no file holds more messages than an
// int counts, but the count is kept wider.
int countShown(long long count) {
    return static_cast<int>(std::min<long long>(count, std::numeric_limits<int>::max()));
}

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

// The length of the well-formed UTF-8 sequence at `at`, 0 for a byte that
// starts none: a stray continuation byte, an overlong form, a surrogate, a
// code point past U+10FFFF or a sequence cut short.
std::size_t utf8SequenceLength(const std::string& text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
    const unsigned char second = byte(at + 1);
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F))
        return 0;
    return length;
}

} // namespace

QString fromCoreText(const std::string& text) {
    // Decoded piece by piece: a translated message is UTF-8 while the line of
    // a Latin-1 table it quotes is not, and each keeps its own letters.
    QString decoded;
    decoded.reserve(static_cast<qsizetype>(text.size()));
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = utf8SequenceLength(text, at);
        if (length == 0) {
            decoded += QChar(static_cast<unsigned char>(text[at]));
            ++at;
            continue;
        }
        decoded += QString::fromUtf8(text.data() + at, static_cast<qsizetype>(length));
        at += length;
    }
    return decoded;
}

void MessageBoxReporter::showMessage(const std::string& text) {
    take(fromCoreText(text), Icon::None);
}

QString sourceMessageForBox(const QString& file, const SourceMessage& message) {
    const QString text = fromCoreText(compilerStyleHeading(file.toStdString(), message));
    if (message.line <= 0)
        return text;
    // A box shows a bounded part of a line anyway; a line can be megabytes.
    const std::string_view shownPart = message.lineText.substr(0, maxMessageLength);
    int column = 0;
    const QString line =
        fromCoreText(withTabsExpanded(shownPart, message.column, column)).trimmed();
    return line.isEmpty() ? text : text + QStringLiteral("\r\n    ") + line;
}

void MessageBoxReporter::showSourceMessage(const SourceMessage& message) {
    take(sourceMessageForBox(m_subject, message), iconOf(message.kind), message.line,
         message.offset);
}

void MessageBoxReporter::take(const QString& text, Icon icon, int line, long long offset) {
    if (!m_collecting) {
        m_kept = {text};
        m_count = 1;
        m_icon = icon;
        m_bytes.clear();
        if (offset >= 0)
            m_bytes.push_back({line, offset});
        showCollected();
        return;
    }
    if (offset >= 0 && m_bytes.size() < messagesInBoxDetails)
        m_bytes.push_back({line, offset});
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
        //: The messages left out of the box's list
        text += QStringLiteral("\r\n") +
                QCoreApplication::translate("MessageBoxReporter", "and %Ln more", nullptr,
                                            countShown(m_count - messagesInBoxText));
        detail =
            m_kept.join(QLatin1Char('\n')).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (m_count > m_kept.size())
            detail += QLatin1Char('\n') +
                      QCoreApplication::translate("MessageBoxReporter", "and %Ln more not listed",
                                                  nullptr, countShown(m_count - m_kept.size()));
    }
    const Icon icon = m_icon;
    // The first message about a byte that a key of the open table holds.
    std::optional<MessageByte> target;
    if (m_keyFinder.holds)
        for (const MessageByte& byte : m_bytes)
            if (m_keyFinder.holds(byte.offset)) {
                target = byte;
                break;
            }
    m_kept.clear();
    m_bytes.clear();
    m_count = 0;
    m_icon = Icon::None;
    if (!target) {
        messageBoxes().information(m_parent, caption, text, icon, detail);
        return;
    }
    const std::vector<Choice> choices = {
        {QCoreApplication::translate("MessageBoxReporter", "&Go to Line %1").arg(target->line),
         Choice::Role::Accept},
        {QCoreApplication::translate("MessageBoxReporter", "OK"), Choice::Role::Reject}};
    if (messageBoxes().choose(m_parent, caption, text, icon, choices, 1, detail) == 0 &&
        m_keyFinder.show)
        m_keyFinder.show(target->offset);
}

void MessageBoxReporter::stopCollecting() {
    showCollected();
    m_collecting = false;
}

} // namespace tavrix::platform
