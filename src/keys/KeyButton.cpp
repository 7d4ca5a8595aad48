#include "keys/KeyButton.h"

#include "keys/HostLegendsChange.h"
#include "platform/Contrast.h"
#include "platform/Glyphs.h"
#include "platform/KeyData.h"
#include "platform/LevelTitle.h"
#include "platform/SteadyClock.h"
#include "vocabulary/KeyCaption.h"
#include "vocabulary/KeysText.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFocusEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPen>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimerEvent>
#include <QToolTip>

#include <algorithm>

namespace tavrix {

namespace {

// The caption of a code no key stands for.
const QColor maroon(128, 0, 0);
// Like every signal colour here, the recording red keeps its hue on every
// palette, made lighter or darker only as far as the key's face asks.
const QColor& recordingRed = recordingColour;
// The edge of a key that differs from the compared table's: apart from
// the focus colours and the recording red on every palette.
const QColor comparedOrange(240, 140, 0);

// What a screen reader hears of a key button, asked when it asks: the words
// are made from the face then, not kept in step at every change.
class KeyButtonAccessible : public QAccessibleWidget {
public:
    explicit KeyButtonAccessible(KeyButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override {
        const auto* button = static_cast<const KeyButton*>(widget());
        switch (kind) {
        case QAccessible::Name:
            return button->placeAndKeysInWords();
        case QAccessible::Description:
            return button->accessibleDescriptionText();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    // Pressing a key from a reader does what Enter does: the key records.
    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << pressAction();
    }
    void doAction(const QString& name) override {
        if (name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        auto* button = static_cast<KeyButton*>(widget());
        button->setFocus(Qt::OtherFocusReason);
        button->setRecording(true);
    }
};

QAccessibleInterface* keyButtonAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("tavrix::KeyButton") && object && object->isWidgetType())
        return new KeyButtonAccessible(static_cast<KeyButton*>(object));
    return nullptr;
}

void installKeyButtonAccessible() {
    static const bool installed = [] {
        QAccessible::installFactory(keyButtonAccessible);
        return true;
    }();
    (void)installed;
}

// The smallest caption font; below it the text is clipped rather than unreadable.
constexpr qreal minCaptionPointSize = 5.0;

bool isModifierPress(std::uint16_t usage) {
    return usage >= 0xE0 && usage <= 0xE7;
}

// Modifier presses show their press glyphs only in typing mode; in stable mode
// they are plain keys with captions.
QString glyphOf(std::uint16_t usage, bool stable) {
    if (stable && isModifierPress(usage))
        return {};
    KeyEntry entry;
    findKeyByUsage(usage, entry);
    return QString::fromLatin1(entry.glyph.data(), qsizetype(entry.glyph.size()));
}

bool isEscape(const QEvent& event) {
    return static_cast<const QKeyEvent&>(event).key() == Qt::Key_Escape;
}

// What the platform button draws: one line per caption line, no mnemonics.
QString displayText(const QString& caption) {
    QString text = caption;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    return text;
}

} // namespace

std::uint16_t mouseButtonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return keyEdit::mouseLeftCode;
    case Qt::RightButton:
        return keyEdit::mouseRightCode;
    case Qt::MiddleButton:
        return keyEdit::mouseMiddleCode;
    default:
        return 0;
    }
}

FaceRule FaceRule::of(TableType type, KeyPosition at) {
    FaceRule rule;
    rule.keyLimit = keysPerPosition(type.chip, at.row);
    rule.macroOnFace = type.chip == Chip::Pentra;
    rule.clickOpensKeys = type.chip != Chip::Bevra;
    rule.clickRecordsMouse = type.chip == Chip::Bevra && type.combo;
    return rule;
}

namespace {

// "\nUS name: Y" for each key the host legends name otherwise; empty for none.
QString usNamesInWords(const PositionKeys& keys) {
    // A key named by the host layout's legend is still the US keyboard's
    // key of another name: the manuals and the chip's documents use that.
    QStringList names;
    for (const std::uint16_t code : keys.keys)
        if (const std::string us = usCaptionText(code); us != keyCaptionText(code))
            names << QString::fromStdString(us);
    if (names.isEmpty())
        return {};
    const QString list = names.join(QLatin1String(", "));
    return QLatin1Char('\n') + (names.size() == 1 ? KeyButton::tr("US name: %1").arg(list)
                                                  : KeyButton::tr("US names: %1").arg(list));
}

} // namespace

namespace {

// The most characters a key's face shows in a line of its keys: a 40 pixel
// face holds that many at the smallest caption font.
constexpr qsizetype maxSequenceCaption = 7;

// The keys of a short sequence as their captions in a line ("E A"), where
// each has a caption and the line fits a face; empty otherwise.
QString sequenceCaption(const PositionKeys& keys) {
    QStringList captions;
    for (const std::uint16_t code : keys.keys) {
        const std::string caption = keyCaption(code);
        if (caption.empty() || !glyphOf(code, keys.stable).isEmpty())
            return {};
        captions << QString::fromStdString(caption);
    }
    const QString line = captions.join(QLatin1Char(' '));
    return line.size() <= maxSequenceCaption && !line.contains(QLatin1Char('\n')) ? line
                                                                                  : QString();
}

} // namespace

KeyFace faceOf(const PositionKeys& keys, const FaceRule& rule) {
    KeyFace face;
    face.rule = rule;
    face.count = static_cast<int>(keys.keys.size());
    face.macro = keys.macro;
    face.stable = keys.stable;
    face.words = KeyButton::keysInWords(keys);
    face.usNames = usNamesInWords(keys);
    const int count = face.count;
    KeyEntry last;
    if (count > 0)
        findKeyByUsage(keys.keys.back(), last);
    if (rule.macroOnFace && keys.macro != 0) {
        face.caption = QStringLiteral("Macro\r\n#%1").arg(keys.macro);
    } else if (count == 0) {
        // An empty key shows nothing but the layout's name for it.
    } else if ((rule.keyLimit == 8 || rule.macroOnFace || rule.keyLimit == 4) && count > 1) {
        // Eight-key positions (Sylvo, Mirsk rows 1 to 6), Pentra's macros and
        // the four-key positions of Mirsk rows 7 and 8: the keys themselves
        // where they fit, else how many.
        face.caption = sequenceCaption(keys);
        if (face.caption.isEmpty())
            face.caption = rule.keyLimit == 4 ? QStringLiteral("Mirsk\r\n%1").arg(count)
                                              : QStringLiteral("Seq\r\n%1").arg(count);
    } else if (const QString glyph = glyphOf(last.usage, keys.stable); !glyph.isEmpty()) {
        face.glyph = glyph;
    } else if (const std::string caption = keyCaption(last.usage); !caption.empty()) {
        face.caption = QString::fromStdString(caption);
        if (const HostLegend* legend = hostLegend(last.usage); legend && count == 1)
            face.shifted = QString::fromStdString(legend->shifted);
    } else {
        face.caption = QString::fromStdString(keyCodeText(last.usage));
        face.unknown = true;
    }
    return face;
}

KeyButton::KeyButton(QWidget* parent) : QPushButton(parent) {
    setGeometry(0, 0, keyButtonSize, keyButtonSize);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // A key button never becomes a dialog's default button: Enter is a key to
    // record, not a press of whatever button has the focus.
    setAutoDefault(false);
    // The focus comes with a left click only (see mousePressEvent): the other
    // mouse buttons must never move the key that typed keys go into.
    setFocusPolicy(Qt::TabFocus);
    installKeyButtonAccessible();
    m_face = faceOf({});
}

void KeyButton::showFace(const KeyFace& face) {
    m_face = face;
    refreshFace();
}

QString KeyButton::faceCaption() const {
    return showsLegend() ? m_legend : m_face.caption;
}

void KeyButton::setRecording(bool recording) {
    if (recording == m_recording)
        return;
    m_recording = recording;
    // An Esc held back belongs to the recording that ends.
    m_heldEscape.reset();
    m_holdTimer.stop();
    textsChanged();
    update();
    emit recordingChanged(recording);
}

void KeyButton::focusOutEvent(QFocusEvent* event) {
    // A click elsewhere, a menu, another window, a dialog, an undone step:
    // the keys typed next are no longer this key's. An Esc still held goes
    // with the focus: its release is the other widget's.
    setRecording(false);
    m_escapeStillDown = false;
    QPushButton::focusOutEvent(event);
}

void KeyButton::focusNext() {
    if (!m_autoNext)
        return;
    // Moving the focus ends this key's recording; the next key takes it on.
    const bool recording = m_recording;
    QWidget* next = nullptr;
    // On a graphics scene each button stands alone in its proxy; the scene's
    // tab chain holds the order of the keys.
    if (QGraphicsProxyWidget* proxy = graphicsProxyWidget()) {
        focusNextChild();
        if (QGraphicsScene* scene = proxy->scene())
            if (auto* item = dynamic_cast<QGraphicsProxyWidget*>(scene->focusItem()))
                next = item->widget();
    } else if (QWidget* parent = parentWidget()) {
        // The focus chain is the window's tab order; only siblings count.
        for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
            if (w->parentWidget() == parent && (w->focusPolicy() & Qt::TabFocus) &&
                w->isEnabled() && w->isVisible()) {
                w->setFocus(Qt::TabFocusReason);
                next = w;
                break;
            }
        }
    }
    // Typing goes on down the column: the key that takes the focus records
    // on. Told here rather than on its focus event, which a window without
    // the keyboard never sends.
    if (!recording || !next || next == this)
        return;
    setRecording(false);
    if (auto* key = qobject_cast<KeyButton*>(next))
        key->setRecording(true);
}

namespace {

// What a colour drawn on the key must stand apart from: the face as styles
// shade it, lighter than the palette's button colour on a dark palette and
// darker on a light one, so that the shading never eats the contrast.
QColor shadedFace(const QPalette& palette) {
    const QColor face = palette.color(QPalette::Button);
    return isDarkPalette(palette) ? face.lighter(140) : face.darker(115);
}

} // namespace

QColor KeyButton::faceColor() const {
    const QColor face = shadedFace(palette());
    if (m_face.unknown)
        return contrasting(maroon, face, textContrast);
    // A legend is greyed to tell it from the keys, yet stays as readable as
    // any text.
    if (showsLegend())
        return contrasting(palette().color(QPalette::Disabled, QPalette::ButtonText), face,
                           textContrast);
    return palette().color(QPalette::ButtonText);
}

QColor KeyButton::edgeColour() const {
    const QColor edge = m_mark.isValid() ? m_mark : markedAsDifferent() ? comparedOrange : QColor();
    return edge.isValid() ? signalColour(edge) : QColor();
}

QColor KeyButton::signalColour(const QColor& colour) const {
    return contrasting(colour, shadedFace(palette()), markContrast);
}

QSize KeyButton::sizeHint() const {
    return {keyButtonSize, keyButtonSize};
}

QSize KeyButton::minimumSizeHint() const {
    return sizeHint();
}

bool KeyButton::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::ToolTip: {
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), toolTipText(), this, rect());
        return true;
    }
    case QEvent::ShortcutOverride:
        // Every key belongs to a recording button: no shortcut, menu mnemonic
        // or default button may take it first.
        if (!m_recording && !(m_escapeStillDown && isEscape(*event)))
            return QPushButton::event(event);
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (m_escapeStillDown && isEscape(*event)) {
            if (event->type() == QEvent::KeyRelease && !key->isAutoRepeat())
                m_escapeStillDown = false;
            event->accept();
            return true;
        }
        if (!m_recording)
            return keyWhileIdle(key);
        // Tab, arrows, Enter and Esc arrive here before focus navigation does.
        // Nothing is passed on, whether a key was recorded or not.
        const auto data = keyDataFromEvent(*key);
        if (data && isEscape(*event)) {
            escapeWhileRecording(*data);
        } else if (data) {
            // A key while Esc is down: the Esc came first, and was short.
            if (m_heldEscape)
                recordHeldEscape();
            if (!m_recording) {
                // The Esc moved the recording on: so does this key.
                if (auto* next = qobject_cast<KeyButton*>(QApplication::focusWidget());
                    next && next != this && next->recording())
                    QApplication::sendEvent(next, event);
            } else if (event->type() == QEvent::KeyPress) {
                keyPress(*data);
            } else {
                keyRelease(*data);
            }
        }
        event->accept();
        return true;
    }
    case QEvent::PaletteChange:
        // The glyph is drawn in the palette's colours.
        if (!m_face.glyph.isEmpty())
            setIcon(glyphIcon(m_face.glyph, palette()));
        return QPushButton::event(event);
    default:
        return QPushButton::event(event);
    }
}

bool KeyButton::keyWhileIdle(QKeyEvent* event) {
    const int key = event->key();
    const bool starts = (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
                        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!starts)
        return QPushButton::event(event);
    // The release of the key that started it is no key of the table.
    if (event->type() == QEvent::KeyPress && !event->isAutoRepeat())
        setRecording(true);
    event->accept();
    return true;
}

void KeyButton::escapeWhileRecording(std::uint32_t keyData) {
    const bool release = keyData & keyDataReleaseFlag;
    if (!release && !(keyData & keyDataWasDownFlag)) {
        m_heldEscape = HeldEscape{keyData, platform::steadyClock().msecs()};
        m_holdTimer.start(escapeHoldMs, this);
        return;
    }
    // A repeat or the release of an Esc that went down before recording.
    if (!m_heldEscape)
        return;
    if (platform::steadyClock().msecs() - m_heldEscape->since >= escapeHoldMs)
        endRecordingByHold(release);
    else if (release)
        recordHeldEscape();
}

void KeyButton::recordHeldEscape() {
    const std::uint32_t keyData = m_heldEscape->keyData;
    m_heldEscape.reset();
    m_holdTimer.stop();
    keyPress(keyData);
}

void KeyButton::endRecordingByHold(bool released) {
    m_escapeStillDown = !released;
    setRecording(false);
}

void KeyButton::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_holdTimer.timerId()) {
        QPushButton::timerEvent(event);
        return;
    }
    m_holdTimer.stop();
    if (!m_heldEscape)
        return;
    // The timer only wakes the button; the clock says whether the hold lasted.
    const std::int64_t left =
        escapeHoldMs - (platform::steadyClock().msecs() - m_heldEscape->since);
    if (left <= 0)
        endRecordingByHold(false);
    else
        m_holdTimer.start(static_cast<int>(left), this);
}

void KeyButton::keyPress(std::uint32_t keyData) {
    if (const auto usage = usageOfKeyPress(keyData))
        emit keyTyped(m_position, *usage);
}

// A modifier's release is a key of its own in a typing macro; the document
// decides whether this position takes it.
void KeyButton::keyRelease(std::uint32_t keyData) {
    if (const auto usage = usageOfKeyPress(keyData, ModifierReleases::Recorded))
        emit keyTyped(m_position, *usage);
}

void KeyButton::mousePressEvent(QMouseEvent* event) {
    // Mouse activation: a left press on a button that was not recording
    // only gives it the focus and starts recording. Back, forward and the
    // like are no mouse keys.
    const bool wasRecording = hasFocus() && m_recording;
    if (wasRecording && mouseButtonCode(event->button()) != 0) {
        // What the press means is the owner's to say: a mouse key, the
        // key's sequence, or nothing.
        event->accept();
        emit mouseButton(m_position, event->button());
        return;
    }
    if (event->button() == Qt::LeftButton) {
        setFocus(Qt::MouseFocusReason);
        setRecording(true);
        QPushButton::mousePressEvent(event);
        return;
    }
    // Any other button is the key button's own business even when it does
    // nothing: passed on, it would reach the page as a click on the background.
    event->accept();
}

void KeyButton::refreshFace() {
    if (m_face.glyph.isEmpty()) {
        setIcon(QIcon());
    } else {
        setIcon(glyphIcon(m_face.glyph, palette()));
        setIconSize(glyphSize(m_face.glyph));
    }
    setText(displayText(faceCaption()));
    textsChanged();
    update();
}

QString KeyButton::keysInWords(const PositionKeys& keys) {
    const QString words = QString::fromStdString(keyList(keys.keys, ", "));
    //: What a key position holds when it holds no key
    QString text = words.isEmpty() ? tr("empty") : words;
    if (keys.macro > 0)
        //: %1 is the macro's number, %2 its keys: "macro 2: Ctrl, C"
        text = tr("macro %1: %2").arg(keys.macro).arg(text);
    return text;
}

void KeyButton::setLegend(const QString& legend) {
    if (legend == m_legend)
        return;
    m_legend = legend;
    refreshFace();
}

void KeyButton::setComparedKeys(const QString& otherKeys) {
    if (otherKeys == m_comparedKeys)
        return;
    m_comparedKeys = otherKeys;
    textsChanged();
    update();
}

QString KeyButton::positionInWords(KeyPosition at) {
    const int level = at.level >= 0 && at.level < 3 ? at.level : 0;
    //: %1 is the level (Normal, FN1, FN2): "Normal, row 3, column 4"
    return tr("%1, row %2, column %3")
        .arg(platform::levelTitle(level))
        .arg(at.row - 1)
        .arg(at.column - 1);
}

QString KeyButton::placeAndKeysInWords() const {
    return m_position.row < 1 ? keysInWords()
                              //: %1 is where the key is, %2 what it holds
                              : tr("%1: %2").arg(positionInWords(), keysInWords());
}

QString KeyButton::accessibleDescriptionText() const {
    return m_recording ? tr("Recording: the keys typed go here\n%1").arg(toolTipText())
                       : toolTipText();
}

void KeyButton::textsChanged() {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent name(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    QAccessibleEvent description(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
}

QString KeyButton::toolTipText() const {
    const QString compared =
        markedAsDifferent()
            ? QLatin1Char('\n') + tr("In the compared table: %1").arg(m_comparedKeys)
            : QString();
    // Only the grid's keys have a position to tell.
    QString tip = keysInWords() + m_face.usNames + compared;
    if (m_position.row >= 1) {
        tip = positionInWords() + QLatin1Char('\n') + tip;
        if (!m_legend.isEmpty())
            tip += QLatin1Char('\n') + tr("On the keyboard: %1").arg(m_legend);
        if (m_face.rule.clickOpensKeys)
            tip += QLatin1Char('\n') + tr("A click on the focused key opens its key sequence");
        else if (m_face.rule.clickRecordsMouse)
            tip += QLatin1Char('\n') + tr("A click on the focused key records the mouse button");
    }
    return tip;
}

QFont KeyButton::captionFont(const QString& caption, QSize room) const {
    QFont font = this->font();
    const QStringList lines = caption.split(QLatin1Char('\n'));
    const auto fits = [&](const QFont& f) {
        const QFontMetricsF metrics(f);
        if (metrics.height() * lines.size() > room.height())
            return false;
        return std::all_of(lines.begin(), lines.end(), [&](const QString& line) {
            return metrics.horizontalAdvance(line) <= room.width();
        });
    };
    const bool byPoints = font.pointSizeF() > 0;
    qreal size = byPoints ? font.pointSizeF() : font.pixelSize();
    const qreal minSize = byPoints ? minCaptionPointSize : minCaptionPointSize * 4 / 3;
    while (!fits(font) && size > minSize) {
        size = std::max(minSize, size - 0.5);
        if (byPoints)
            font.setPointSizeF(size);
        else
            font.setPixelSize(static_cast<int>(size));
    }
    return font;
}

void KeyButton::setMark(const QColor& colour) {
    if (colour == m_mark)
        return;
    m_mark = colour;
    update();
}

void KeyButton::paintShiftedLegend(QPainter& painter) const {
    // Top left, as a keycap prints the shifted character above the plain one.
    QFont small = font();
    if (small.pointSizeF() > 0)
        small.setPointSizeF(std::max(minCaptionPointSize, small.pointSizeF() * 0.7));
    else
        small.setPixelSize(std::max(7, small.pixelSize() * 7 / 10));
    painter.save();
    painter.setFont(small);
    painter.setPen(faceColor());
    painter.drawText(rect().adjusted(5, 3, -5, -3), Qt::AlignLeft | Qt::AlignTop, m_face.shifted);
    painter.restore();
}

void KeyButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The face as the style draws every key's, in the widget's own palette:
    // styles keep drawn faces by their palette, so that one face serves all
    // the keys. A palette changed for the caption's colour would be a new
    // one at every paint, each kept apart.
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    QStyleOptionButton label = option;
    label.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    label.palette.setColor(QPalette::ButtonText, faceColor());
    if (!label.text.isEmpty()) {
        // The style keeps a little air round the text; leave it that.
        const QSize room = label.rect.size() - QSize(4, 0);
        const QFont font =
            captionFont(faceCaption().replace(QLatin1String("\r\n"), QLatin1String("\n")), room);
        painter.setFont(font);
        label.fontMetrics = QFontMetrics(font);
    }
    painter.drawControl(QStyle::CE_PushButtonLabel, label);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
    if (!m_face.shifted.isEmpty())
        paintShiftedLegend(painter);
    // A marked key (found, tested) or one that differs from the compared
    // table's: an edge that no style draws, outside the focus frame, so
    // that a marked key shows the focus too. A mark of its own comes first.
    if (const QColor edge = edgeColour(); edge.isValid()) {
        painter.setPen(QPen(edge, 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
    }
    // The focused button must stand out on every style, not only after Tab
    // as most styles have it; a recording one the more, with a red frame
    // and a red dot, since every key typed next goes into it.
    if (hasFocus()) {
        const QColor frame =
            m_recording ? signalColour(recordingRed) : palette().color(QPalette::Highlight);
        painter.setPen(QPen(frame, m_recording ? 3 : 2));
        painter.setBrush(Qt::NoBrush);
        // Inside a mark's edge, which stays in sight.
        const qreal inset = m_mark.isValid() || markedAsDifferent() ? 4 : 2;
        painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 3, 3);
        if (m_recording) {
            const qreal dot = std::max<qreal>(5, width() / 7.0);
            painter.setPen(Qt::NoPen);
            painter.setBrush(signalColour(recordingRed));
            painter.drawEllipse(QRectF(width() - dot - 5, 5, dot, dot));
        }
    }
}

} // namespace tavrix
