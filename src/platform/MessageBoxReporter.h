#pragma once

// Shows the messages of the document core in boxes titled with the
// application title, through the message box seam: each in a box of its
// own, or, while collecting, all of one read together in one box.

#include "document/Reporter.h"
#include "platform/MessageBoxes.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

namespace tavrix::platform {

// How many messages one box names in its text; the rest are counted there
// and listed in its details.
inline constexpr int messagesInBoxText = 10;
// A file can hold millions of faulty numbers: the details stop listing at
// some point, and a message about a very long line is cut short, so the
// box never holds more than a few megabytes.
inline constexpr int messagesInBoxDetails = 10000;
inline constexpr int maxMessageLength = 500;

// The window's way to a key for a byte of the open table that a message
// names: whether a key holds it, and showing that key.
struct KeyFinder {
    std::function<bool(long long offset)> holds;
    std::function<void(long long offset)> show;
};

// "keypad.asm:9:11: error: wrong number", then the line on a line of its
// own, its tabs as blanks: the form the command-line tool writes too.
QString sourceMessageForBox(const QString& file, const SourceMessage& message);

class MessageBoxReporter final : public Reporter {
public:
    explicit MessageBoxReporter(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }
    // The file the coming messages are about, named in the boxes' title;
    // empty for none.
    void setSubject(const QString& subject) { m_subject = subject; }
    // While set, a box whose messages name a byte that a key holds offers to
    // go to the first such message's line and shows that key.
    void setKeyFinder(KeyFinder finder) { m_keyFinder = std::move(finder); }
    void showMessage(const std::string& text) override;
    // An error shows the critical icon, a warning the warning icon.
    void showSourceMessage(const SourceMessage& message) override;

    // From here on the messages are kept instead of shown, until
    // stopCollecting: one box a message would leave a file with thousands
    // of faulty numbers no way out but killing the program.
    void startCollecting();
    // One box for the messages kept so far, if any, and none kept any more;
    // collecting goes on. For before a dialog, so that the messages come in
    // the order they arose.
    void showCollected();
    // showCollected, then each message in a box of its own again.
    void stopCollecting();

private:
    void take(const QString& text, Icon icon, int line = 0, long long offset = -1);

    QWidget* m_parent;
    QString m_subject;
    bool m_collecting = false;
    QStringList m_kept;
    long long m_count = 0;
    Icon m_icon = Icon::None;
    KeyFinder m_keyFinder;
    // The kept messages that name a byte of the table, with their lines.
    struct MessageByte {
        int line;
        long long offset;
    };
    std::vector<MessageByte> m_bytes;
};

// Core texts are 8-bit: UTF-8 (messages, file names, system error texts),
// with what is no UTF-8 in them read as Latin-1 (lines of a Latin-1 table).
QString fromCoreText(const std::string& text);

} // namespace tavrix::platform
