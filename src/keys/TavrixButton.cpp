#include "TavrixButton.h"

#include "Glyphs.h"
#include "KeyData.h"
#include "MacroDialogOpener.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPen>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace tavrix {

namespace {

const QColor Maroon(128, 0, 0);

// The smallest caption font; below it the text is clipped rather than unreadable.
constexpr qreal MinCaptionPointSize = 5.0;

struct TGlyphOfUsage {
    std::uint16_t Usage;
    const char* Glyph;
};

constexpr TGlyphOfUsage UsageGlyphs[] = {
    {0x28, "RsEnter"},      {0x2A, "RsBack"},     {0x2B, "RsTab"},    {0x39, "RsShiftLock"},
    {0x47, "RsScrollLock"}, {0x4B, "RsPgUp"},     {0x4E, "RsPgDn"},   {0x4F, "RsRight"},
    {0x50, "RsLeft"},       {0x51, "RsDown"},     {0x52, "RsUp"},     {0x53, "RsNumLock"},
    {0xE0, "RsLCtrlDn"},    {0xE1, "RsLShiftDn"}, {0xE2, "RsLAltDn"}, {0xE3, "RsLWinDn"},
    {0xE4, "RsRCtrlDn"},    {0xE5, "RsRShiftDn"}, {0xE6, "RsRAltDn"}, {0xE7, "RsRWinDn"},
    {0xE8, "RsLCtrlUp"},    {0xE9, "RsLShiftUp"}, {0xEA, "RsLAltUp"}, {0xEB, "RsLWinUp"},
    {0xEC, "RsRCtrlUp"},    {0xED, "RsRShiftUp"}, {0xEE, "RsRAltUp"}, {0xEF, "RsRWinUp"},
    {0xFB, "RsMouseM"},     {0xFC, "RsMouseR"},   {0xFD, "RsMouseL"}, {0xFE, "RsFN2"},
    {0xFF, "RsFN1"},
};

bool IsModifierPress(std::uint16_t usage) {
    return usage >= 0xE0 && usage <= 0xE7;
}

// Modifier presses show their press glyphs only in typing mode; in stable mode
// they are plain keys with captions.
QString GlyphOf(std::uint16_t usage, bool stable) {
    if (stable && IsModifierPress(usage))
        return {};
    for (const auto& g : UsageGlyphs) {
        if (g.Usage == usage)
            return QString::fromLatin1(g.Glyph);
    }
    return {};
}

std::uint16_t MouseButtonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return MouseLeftCode;
    case Qt::RightButton:
        return MouseRightCode;
    case Qt::MiddleButton:
        return MouseMiddleCode;
    default:
        return 0;
    }
}

// What the platform button draws: one line per caption line, no mnemonics.
QString DisplayText(const QString& caption) {
    QString text = caption;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    return text;
}

} // namespace

TTavrixButton::TTavrixButton(QWidget* parent) : QPushButton(parent) {
    setGeometry(0, 0, KeyButtonSize, KeyButtonSize);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // A key button never becomes a dialog's default button: Enter is a key to
    // record, not a press of whatever button has the focus.
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, &TTavrixButton::Click);
}

void TTavrixButton::SetStable(bool stable) {
    if (stable == Stable_)
        return;
    Stable_ = stable;
    if (KeyCount_ > 0)
        RefreshFace(Keys_[KeyCount_ - 1]);
}

void TTavrixButton::SetMacro(int macro) {
    if (macro == Macro_)
        return;
    Macro_ = macro;
    RefreshFace(KeyCount_ > 0 ? Keys_[KeyCount_ - 1] : TKeyEntry{});
}

bool TTavrixButton::AddKey(const TKeyEntry& entry) {
    const int limit = Chip_ < ChipCount ? MaxKeysByChip[Chip_] : 0;
    if (KeyCount_ < limit) {
        Keys_[KeyCount_++] = entry;
    } else {
        Keys_[0] = entry;
        KeyCount_ = 1;
    }
    RefreshFace(entry);
    return true;
}

TKeyEntry TTavrixButton::GetKey(int index) const {
    if (index < 0 || index >= KeyCount_)
        return {};
    return Keys_[index];
}

void TTavrixButton::ClearKeys() {
    Keys_.fill(TKeyEntry{});
    KeyCount_ = 0;
    RefreshFace(TKeyEntry{});
}

void TTavrixButton::AddKeyCode(std::uint16_t usage) {
    TKeyEntry entry;
    FindKeyByUsage(usage, entry);
    AddKey(entry);
}

std::uint16_t TTavrixButton::KeyCode(int index) const {
    return GetKey(index).Usage;
}

void TTavrixButton::FocusNext() {
    QWidget* parent = parentWidget();
    if (!AutoNext_ || !parent)
        return;
    // The focus chain is the window's tab order; only siblings count.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (w->parentWidget() == parent && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisible()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void TTavrixButton::Assign(const QObject* source) {
    const auto* from = qobject_cast<const TTavrixButton*>(source);
    // Copying a button onto itself would clear the very keys it is to copy.
    if (!from || from == this)
        return;
    ClearKeys();
    AutoNext_ = from->AutoNext_;
    Chip_ = from->Chip_;
    Combo_ = from->Combo_;
    SetStable(from->Stable_);
    SetMacro(from->Macro_);
    for (int i = 0; i < from->KeyCount_; ++i)
        AddKey(from->GetKey(i));
}

void TTavrixButton::Click() {
    const bool ignore = IgnoreNextClick_;
    IgnoreNextClick_ = false;
    if (!ignore)
        emit keyClicked(this);
}

QColor TTavrixButton::FaceColor() const {
    return FaceMaroon_ ? Maroon : palette().color(QPalette::ButtonText);
}

QSize TTavrixButton::sizeHint() const {
    return {KeyButtonSize, KeyButtonSize};
}

QSize TTavrixButton::minimumSizeHint() const {
    return sizeHint();
}

bool TTavrixButton::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Every key belongs to the button while it has the focus: no shortcut,
        // menu mnemonic or default button may take it first.
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // Tab, arrows, Enter and Esc arrive here before focus navigation does.
        // Nothing is passed on, whether a key was recorded or not.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (const auto data = KeyDataFromEvent(*key)) {
            if (event->type() == QEvent::KeyPress)
                KeyPress(*data);
            else
                KeyRelease(*data);
        }
        event->accept();
        return true;
    }
    default:
        return QPushButton::event(event);
    }
}

void TTavrixButton::KeyPress(std::uint32_t keyData) {
    if (keyData & KeyDataWasDownFlag)
        return; // an auto-repeat
    TKeyEntry entry;
    if (!FindKeyByScanCode(KeyDataCode(keyData), entry) || entry.Usage == NoUsage)
        return;
    RecordKey(entry);
}

void TTavrixButton::KeyRelease(std::uint32_t keyData) {
    if (Stable_ || !(keyData & KeyDataWasDownFlag))
        return;
    TKeyEntry entry;
    if (!FindKeyUpByScanCode(KeyDataCode(keyData), entry))
        return;
    RecordKey(entry);
}

void TTavrixButton::RecordKey(const TKeyEntry& entry) {
    AddKey(entry);
    Click();
    FocusNext();
}

void TTavrixButton::focusInEvent(QFocusEvent* event) {
    FocusCameByMouse_ = event->reason() == Qt::MouseFocusReason;
    QPushButton::focusInEvent(event);
}

void TTavrixButton::focusOutEvent(QFocusEvent* event) {
    FocusCameByMouse_ = false;
    QPushButton::focusOutEvent(event);
}

void TTavrixButton::mousePressEvent(QMouseEvent* event) {
    const bool hadFocus = hasFocus() && !FocusCameByMouse_;
    FocusCameByMouse_ = false;
    // Back, forward and the like are no mouse keys and leave the click state
    // alone, so they cannot swallow the click event of the next recorded key.
    if (MouseButtonCode(event->button()) != 0) {
        // Mouse activation: a press on a button that did not have the focus
        // before it only gives the focus.
        IgnoreNextClick_ = !hadFocus;
        if (MouseDown(event->button())) {
            event->accept();
            return;
        }
    }
    QPushButton::mousePressEvent(event);
}

bool TTavrixButton::MouseDown(Qt::MouseButton button) {
    if (IgnoreNextClick_) {
        IgnoreNextClick_ = false;
        return false;
    }
    if (Combo_ && (Chip_ == txcBevra || KeyCount_ == 0)) {
        TKeyEntry entry;
        FindKeyByUsage(MouseButtonCode(button), entry);
        RecordKey(entry);
        return true;
    }
    if (Chip_ == txcBevra)
        return false;
    OpenMacroDialog(*this);
    return true;
}

void TTavrixButton::RefreshFace(const TKeyEntry& last) {
    FaceCaption_.clear();
    FaceGlyph_.clear();
    FaceMaroon_ = false;
    if (Chip_ == txcPentra && Macro_ != 0) {
        FaceCaption_ = QStringLiteral("Macro\r\n#%1").arg(Macro_);
    } else if (KeyCount_ == 0) {
        // an empty key shows nothing
    } else if ((Chip_ == txcSylvo || Chip_ == txcPentra) && KeyCount_ > 1) {
        FaceCaption_ = QStringLiteral("Seq\r\n%1").arg(KeyCount_);
    } else if (Chip_ == txcMirsk && KeyCount_ > 1) {
        FaceCaption_ = QStringLiteral("Mirsk\r\n%1").arg(KeyCount_);
    } else if (const QString glyph = GlyphOf(last.Usage, Stable_); !glyph.isEmpty()) {
        FaceGlyph_ = glyph;
    } else if (TKeyEntry known; FindKeyByUsage(last.Usage, known)) {
        FaceCaption_ = QString::fromStdString(last.Caption);
    } else {
        FaceCaption_ =
            QStringLiteral("0x") +
            QString::number(last.Usage, 16).toUpper().rightJustified(2, QLatin1Char('0'));
        FaceMaroon_ = true;
    }
    if (FaceGlyph_.isEmpty()) {
        setIcon(QIcon());
    } else {
        setIcon(GlyphIcon(FaceGlyph_));
        setIconSize(GlyphSize(FaceGlyph_));
    }
    setText(DisplayText(FaceCaption_));
    update();
}

QFont TTavrixButton::CaptionFont(const QString& caption, QSize room) const {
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
    const qreal minSize = byPoints ? MinCaptionPointSize : MinCaptionPointSize * 4 / 3;
    while (!fits(font) && size > minSize) {
        size = std::max(minSize, size - 0.5);
        if (byPoints)
            font.setPointSizeF(size);
        else
            font.setPixelSize(static_cast<int>(size));
    }
    return font;
}

void TTavrixButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (FaceMaroon_)
        option.palette.setColor(QPalette::ButtonText, Maroon);
    if (!option.text.isEmpty()) {
        const QRect contents =
            style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        // The style keeps a little air round the text; leave it that.
        const QSize room = contents.size() - QSize(4, 0);
        const QFont font = CaptionFont(
            QString(FaceCaption_).replace(QLatin1String("\r\n"), QLatin1String("\n")), room);
        painter.setFont(font);
        option.fontMetrics = QFontMetrics(font);
    }
    painter.drawControl(QStyle::CE_PushButton, option);
    // The next key typed goes into the focused button, so it must stand out
    // on every style, not only after Tab as most styles have it.
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 3, 3);
    }
}

} // namespace tavrix
