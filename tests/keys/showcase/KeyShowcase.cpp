// A window of key buttons, one per kind of face and one per glyph, to look at
// under a real display. Not a test: nothing here is checked automatically.
//   key_showcase                 show the window
//   key_showcase --sheet out.png also write every glyph at 1x and 2x, magnified

#include "keys/KeyButton.h"
#include "platform/Glyphs.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextStream>
#include <QWidget>

#include <algorithm>
#include <initializer_list>
#include <map>

using namespace tavrix;

namespace {

// A chip's face for a position of its narrowest row.
FaceRule ruleOf(Chip chip) {
    FaceRule rule = FaceRule::of({chip, Matrix::M8x8, false}, {0, 1, 1});
    rule.keyLimit = keysPerPosition(chip, maxRows);
    return rule;
}

KeyButton* addButton(QGridLayout* grid, int row, int column, Chip chip,
                     std::initializer_list<std::uint16_t> codes, bool stable = true,
                     int macro = 0) {
    auto* button = new KeyButton;
    button->showKeys({std::vector<std::uint16_t>(codes), macro, stable}, ruleOf(chip));
    grid->addWidget(button, row, column);
    return button;
}

// Eight glyphs a sheet, each at 1x (magnified 8 times) beside 2x (magnified 4
// times), on yellow so the transparent surround shows: out-1.png, out-2.png ...
void writeGlyphSheets(const QString& path) {
    const QStringList names = glyphNames();
    const int cellWidth = 31 * 8 * 2 + 24;
    const int cellHeight = 31 * 8 + 16;
    for (int first = 0; first < names.size(); first += 8) {
        QImage sheet(cellWidth * 2, cellHeight * 4, QImage::Format_ARGB32);
        sheet.fill(QColor(255, 255, 160));
        QPainter p(&sheet);
        for (int i = first; i < std::min<int>(first + 8, names.size()); ++i) {
            const int x = ((i - first) % 2) * cellWidth;
            const int y = ((i - first) / 2) * cellHeight;
            const QImage one = loadGlyph(names[i], 1.0).toImage();
            const QImage two = loadGlyph(names[i], 2.0).toImage();
            p.drawImage(QRect(x + 4, y + 4, one.width() * 8, one.height() * 8), one);
            p.drawImage(QRect(x + 12 + 31 * 8, y + 4, two.width() * 4, two.height() * 4), two);
            p.drawText(x + 4, y + cellHeight - 2, names[i]);
        }
        p.end();
        QString out = path;
        out.replace(QLatin1String(".png"), QStringLiteral("-%1.png").arg(first / 8 + 1));
        sheet.save(out);
    }
}

// Prints every key event a widget receives, as Qt hands it over.
class KeyTrace : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<QKeyEvent*>(event);
            QTextStream(stdout) << (event->type() == QEvent::KeyPress ? "press " : "release ")
                                << key->nativeScanCode() << " auto " << key->isAutoRepeat()
                                << " to " << watched->metaObject()->className() << " "
                                << watched->objectName() << Qt::endl;
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--sheet")) {
        writeGlyphSheets(args[2]);
        return 0;
    }

    KeyTrace trace;
    if (args.contains(QLatin1String("--trace-keys")))
        app.installEventFilter(&trace);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Key buttons"));
    auto* grid = new QGridLayout(&window);
    grid->setSpacing(10);

    grid->addWidget(new QLabel(QStringLiteral("Faces")), 0, 0);
    addButton(grid, 0, 1, Chip::Bevra, {});
    addButton(grid, 0, 2, Chip::Bevra, {0x04});
    addButton(grid, 0, 3, Chip::Bevra, {0x58});
    addButton(grid, 0, 4, Chip::Bevra, {0x2B});
    addButton(grid, 0, 5, Chip::Bevra, {0xA7});
    addButton(grid, 0, 6, Chip::Sylvo, {0x04, 0x05, 0x06});
    addButton(grid, 0, 7, Chip::Pentra, {0x04, 0x05}, true, 3);
    addButton(grid, 0, 8, Chip::Mirsk, {0x04, 0x05, 0x06});
    addButton(grid, 0, 9, Chip::Quesk, {0x04, 0xE1}, false);

    grid->addWidget(new QLabel(QStringLiteral("Long")), 1, 0);
    int column = 1;
    for (const std::uint16_t code : {0x2A, 0x47, 0x99, 0x84, 0x55, 0x9B, 0x8F, 0xE9, 0xFE, 0xF5}) {
        // Stable Bevra buttons show captions for the codes that have no glyph there.
        addButton(grid, 1, column++, Chip::Bevra, {code});
    }
    for (const std::uint16_t code : {0xE0, 0xE5}) // modifier presses in stable mode
        addButton(grid, 1, column++, Chip::Bevra, {code});

    grid->addWidget(new QLabel(QStringLiteral("Glyphs")), 2, 0);
    const std::uint16_t glyphCodes[] = {0x28, 0x2A, 0x2B, 0x39, 0x47, 0x4B, 0x4E, 0x4F, 0x50,
                                        0x51, 0x52, 0x53, 0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5,
                                        0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEC, 0xED, 0xEE,
                                        0xEF, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF};
    int n = 0;
    for (const auto code : glyphCodes) {
        addButton(grid, 2 + n / 11, 1 + n % 11, Chip::Bevra, {code}, false);
        ++n;
    }
    // A row to try by hand: the keys each button sends are printed and shown,
    // and a click that would open a macro dialog opens a stand-in with OK.
    grid->addWidget(new QLabel(QStringLiteral("Try")), 5, 0);
    QTextStream out(stdout);

    // The row stands in for a table: each button's keys are kept here.
    const char* names[] = {"combo", "sylvo", "typing", "plain"};
    static std::map<KeyButton*, PositionKeys> held;
    for (int i = 0; i < 4; ++i) {
        const Chip chip = i == 0 ? Chip::Bevra : i == 1 ? Chip::Sylvo : Chip::Pentra;
        auto* b = addButton(grid, 5, 1 + i, chip, {}, i != 2);
        b->setObjectName(QString::fromLatin1(names[i]));
        held[b] = PositionKeys{{}, 0, i != 2};
        const auto enter = [&out, b, chip](const PositionKeys& k) {
            out << "entered " << b->objectName() << " keys " << k.keys.size() << " last 0x"
                << Qt::hex << (k.keys.empty() ? 0 : k.keys.back()) << Qt::dec << Qt::endl;
            held[b] = k;
            b->showKeys(k, ruleOf(chip));
            b->focusNext();
        };
        QObject::connect(b, &KeyButton::keyTyped, [b, chip, enter](KeyPosition, std::uint16_t u) {
            PositionKeys k = held[b];
            k.keys = withKeyAdded(k.keys, u, ruleOf(chip).keyLimit);
            enter(k);
        });
        QObject::connect(b, &KeyButton::mouseButton, [&out, &window, b, i, enter](
                                                         KeyPosition, Qt::MouseButton button) {
            if (i == 0) {
                enter(PositionKeys{{mouseButtonCode(button)}, 0, true});
                return;
            }
            out << "dialog for " << b->objectName() << Qt::endl;
            QDialog dialog(&window);
            dialog.setWindowTitle(QStringLiteral("stand-in: OK enters A B"));
            auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
            ok->move(10, 10);
            QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
            const int result = dialog.exec();
            out << "dialog result " << result << Qt::endl;
            if (result == QDialog::Accepted)
                enter(PositionKeys{{0x04, 0x05}, held[b].macro, held[b].stable});
        });
    }
    window.show();
    return app.exec();
}
