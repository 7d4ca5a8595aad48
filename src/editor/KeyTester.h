#pragma once

// The key tester: while it runs, the window edits nothing and listens to the
// keyboard. Each key pressed (found by its scan code, as recording finds it)
// counts as seen; every Normal-level position whose entry sends only keys
// seen is marked tested in both views, so that the maker sees at a glance
// which keys of the built keyboard are still to press. Esc twice in a row
// ends it. It never changes the table.

#include <QColor>
#include <QObject>

#include <cstdint>
#include <set>

class QKeyEvent;
class QWidget;

namespace tavrix {

class TableEditor;

// The edge of a key the tester has seen work.
inline const QColor testedKeyColour{40, 170, 60};

class KeyTester : public QObject {
    Q_OBJECT

public:
    // Listens to the keys typed into `window`, which shows `editor`.
    KeyTester(TableEditor& editor, QWidget& window);
    ~KeyTester() override;

    bool running() const { return m_running; }
    void start();
    void stop();

    // "2 of 3 positions tested".
    QString progressText() const;

signals:
    // The marks or the count changed.
    void progressChanged();
    // A word for the status bar: a key the table does not send.
    void notice(const QString& text);
    void stopped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True when the event was the window's and the tester took it.
    bool takeEvent(QObject* watched, QEvent* event);
    void keyPressed(const QKeyEvent& event);
    void showProgress();

    TableEditor& m_editor;
    QWidget& m_window;
    bool m_running = false;
    std::set<std::uint16_t> m_seen;
    int m_escapes = 0; // Esc presses in a row
    int m_tested = 0;
    int m_testable = 0;
    int m_observer = -1;
};

} // namespace tavrix
