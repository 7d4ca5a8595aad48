#include "editor/WiringFinder.h"

#include "download/WaitCursor.h"
#include "download/core/Download.h"
#include "platform/DialogRunner.h"
#include "platform/FocusRing.h"
#include "platform/KeyData.h"
#include "platform/MessageBoxes.h"
#include "vocabulary/KeyVocabulary.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tavrix {
namespace {

constexpr std::uint16_t escCode = 0x29;

QString positionText(KeyPosition at) {
    return QCoreApplication::translate("tavrix::WiringFinder", "Row %1, column %2")
        .arg(at.row - 1)
        .arg(at.column - 1);
}

QString reason(const HidDevice& chip) {
    const QString text = QString::fromStdString(chip.lastError());
    return text.isEmpty() ? WiringFinder::tr("the chip did not take a report") : text;
}

} // namespace

std::optional<std::uint16_t> usageOfPress(const QKeyEvent& event) {
    if (event.type() != QEvent::KeyPress)
        return std::nullopt;
    const std::optional<std::uint32_t> data = keyDataFromEvent(event);
    if (!data)
        return std::nullopt;
    return usageOfKeyPress(*data);
}

WiringFinder::WiringFinder(const KeyTable& userTable, HidDevicePtr chip, const QString& chipName,
                           QWidget* parent)
    : QDialog(parent), m_user(chipTable(userTable)), m_probe(m_user), m_chip(std::move(chip)),
      m_chipName(chipName) {
    setObjectName(QStringLiteral("WiringFinder"));
    setWindowTitle(tr("Find Wiring"));
    auto* layout = new QVBoxLayout(this);
    QString intro = tr("Press each key of the panel once. The matrix position it is wired to "
                       "shows here and in the list, in the order pressed. Keys of the "
                       "computer's own keyboard count too: press only the panel's. Esc ends "
                       "the search, and the chip gets its table back.");
    if (m_user.tableType.chip == Chip::Mirsk)
        intro += QLatin1Char(' ') + tr("Rows 6 and 7 of a Mirsk chip send keys only while FN1 "
                                       "is held; the search cannot find them.");
    auto* introLabel = new QLabel(intro);
    introLabel->setWordWrap(true);
    layout->addWidget(introLabel);
    m_passLabel = new QLabel;
    m_passLabel->setObjectName(QStringLiteral("passLabel"));
    m_passLabel->setWordWrap(true);
    layout->addWidget(m_passLabel);
    m_lastFound = new QLabel;
    m_lastFound->setObjectName(QStringLiteral("lastFound"));
    QFont big = m_lastFound->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    m_lastFound->setFont(big);
    m_lastFound->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_lastFound);
    m_notice = new QLabel;
    m_notice->setObjectName(QStringLiteral("notice"));
    m_notice->setWordWrap(true);
    layout->addWidget(m_notice);
    m_list = new QListWidget;
    platform::showFocusRing(*m_list);
    m_list->setObjectName(QStringLiteral("foundList"));
    m_list->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_list, 1);

    auto* buttons = new QDialogButtonBox;
    m_nextPass = buttons->addButton(tr("&Next Pass"), QDialogButtonBox::ActionRole);
    m_nextPass->setObjectName(QStringLiteral("nextPass"));
    QPushButton* doneButton = buttons->addButton(tr("&Done"), QDialogButtonBox::AcceptRole);
    doneButton->setObjectName(QStringLiteral("done"));
    for (QPushButton* button : {m_nextPass, doneButton}) {
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
    }
    connect(m_nextPass, &QPushButton::clicked, this, &WiringFinder::nextPass);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    resize(440, 420);
    showPass();
}

WiringFinder::~WiringFinder() {
    // Gone without done(): the table still goes back, without a word.
    listen(false);
    if (m_probing)
        sendTable(*m_chip, m_user.bytes, m_user.length);
}

bool WiringFinder::start() {
    m_pass = 0;
    showPass();
    if (!sendPass())
        return false;
    listen(true);
    return true;
}

void WiringFinder::nextPass() {
    if (!m_listening || m_pass + 1 >= passCount())
        return;
    ++m_pass;
    m_lead.reset();
    showPass();
    if (sendPass())
        m_notice->clear();
}

bool WiringFinder::sendPass() {
    const KeyTable probe = m_probe.table(m_pass);
    m_probing = true;
    m_restored = false;
    bool sent = false;
    {
        WaitCursor cursor;
        BusyScope busy(cursor);
        sent = sendTableStart(*m_chip, probe.bytes, probe.length, m_probe.sentLength());
    }
    if (sent)
        return true;
    listen(false);
    platform::messageBoxes().information(
        this, platform::applicationTitle(),
        tr("The probe could not be downloaded to %1: %2").arg(m_chipName, reason(*m_chip)),
        platform::Icon::Warning);
    restore();
    return false;
}

void WiringFinder::listen(bool on) {
    if (on == m_listening)
        return;
    m_listening = on;
    if (on)
        grabKeyboard();
    else
        releaseKeyboard();
    m_nextPass->setEnabled(on && m_pass + 1 < passCount());
}

void WiringFinder::done(int result) {
    listen(false);
    if (m_probing)
        restore();
    QDialog::done(result);
}

bool WiringFinder::event(QEvent* event) {
    if (m_listening && event->type() == QEvent::ShortcutOverride) {
        // Every key is the search's: no shortcut of the window fires.
        event->accept();
        return true;
    }
    if (m_listening && event->type() == QEvent::KeyPress) {
        // Tab too, which would move the focus before keyPressEvent.
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    if (m_listening && event->type() == QEvent::KeyRelease) {
        // The release tells the next press whether it repeats the key.
        keyDataFromEvent(*static_cast<QKeyEvent*>(event));
        return true;
    }
    return QDialog::event(event);
}

void WiringFinder::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window the desktop has not shown yet holds no grab of the window
    // system: taken again now, the keys of the whole desktop come here.
    if (m_listening)
        grabKeyboard();
}

void WiringFinder::keyPressEvent(QKeyEvent* event) {
    if (!m_listening) {
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
    if (const std::optional<std::uint16_t> usage = usageOfPress(*event))
        keyPressed(*usage);
}

void WiringFinder::keyPressed(std::uint16_t usage) {
    if (usage == escCode) {
        reject();
        return;
    }
    if (usage > 0xFF) {
        m_notice->setText(tr("That key is no position of this pass."));
        return;
    }
    const auto code = static_cast<std::uint8_t>(usage);
    if (m_probe.isLead(m_pass, code)) {
        // The first of a position's two codes: the second one tells which.
        m_lead = code;
        return;
    }
    ProbeKeys keys;
    if (m_lead)
        keys.push_back(*m_lead);
    keys.push_back(code);
    m_lead.reset();
    const std::optional<KeyPosition> at = m_probe.positionOf(m_pass, keys);
    if (!at) {
        m_notice->setText(tr("That key is no position of this pass."));
        return;
    }
    m_notice->clear();
    emit positionPressed(at->row - 1, at->column - 1);
    const auto before = std::ranges::find(m_found, *at);
    if (before != m_found.end()) {
        m_lastFound->setText(tr("%1 (found before)").arg(positionText(*at)));
        m_list->setCurrentRow(static_cast<int>(before - m_found.begin()));
        return;
    }
    m_found.push_back(*at);
    m_lastFound->setText(positionText(*at));
    m_list->addItem(QStringLiteral("%1. %2").arg(m_found.size()).arg(positionText(*at)));
    m_list->setCurrentRow(m_list->count() - 1);
    emit positionFound(at->row - 1, at->column - 1);
}

void WiringFinder::restore() {
    for (;;) {
        bool sent = false;
        {
            WaitCursor cursor;
            BusyScope busy(cursor);
            sent = sendTable(*m_chip, m_user.bytes, m_user.length);
        }
        if (sent) {
            m_probing = false;
            m_restored = true;
            return;
        }
        const int choice = platform::messageBoxes().choose(
            this, platform::applicationTitle(),
            tr("The table could not be downloaded back to %1: %2\n\nThe chip must be "
               "programmed again before it is used: plug it in and download the table.")
                .arg(m_chipName, reason(*m_chip)),
            platform::Icon::Warning,
            {{tr("Download &Again"), platform::Choice::Role::Accept},
             {tr("&Close"), platform::Choice::Role::Reject}},
            0);
        if (choice != 0)
            return;
    }
}

void WiringFinder::showPass() {
    const std::vector<KeyPosition> positions = m_probe.positionsOfPass(m_pass);
    QString text =
        tr("Pass %1 of %2 on %3: %4 to %5")
            .arg(m_pass + 1)
            .arg(passCount())
            .arg(m_chipName, positions.empty() ? QString() : positionText(positions.front()),
                 positions.empty() ? QString() : positionText(positions.back()));
    if (m_pass + 1 < passCount())
        text += QLatin1Char('\n') + tr("Keys that show nothing are wired to a later pass: "
                                       "choose Next Pass once every key has been pressed.");
    m_passLabel->setText(text);
    m_nextPass->setEnabled(m_listening && m_pass + 1 < passCount());
}

QString findWiring(QWidget* window, const KeyTable& userTable, const HeldDevices& devices,
                   const std::function<void(int row, int column)>& positionFound) {
    if (devices.count() == 0) {
        platform::messageBoxes().information(
            window, platform::applicationTitle(),
            WiringFinder::tr("No chip is attached. Plug in the chip of the panel; the "
                             "Download menu lists it."),
            platform::Icon::Information);
        return {};
    }
    std::size_t position = 0;
    if (devices.count() > 1) {
        std::vector<platform::Choice> chips;
        for (std::size_t i = 0; i < devices.count(); ++i)
            chips.push_back({QStringLiteral("Tavrix %1").arg(i), platform::Choice::Role::Accept});
        chips.push_back({WiringFinder::tr("Cancel"), platform::Choice::Role::Reject});
        const int chosen = platform::messageBoxes().choose(
            window, platform::applicationTitle(),
            WiringFinder::tr("Which chip is the panel's? It gets a probe table until the "
                             "search ends."),
            platform::Icon::Question, chips, 0);
        if (chosen < 0 || chosen >= static_cast<int>(devices.count()))
            return {};
        position = static_cast<std::size_t>(chosen);
    }
    const QString chipName = QStringLiteral("Tavrix %1").arg(position);
    WiringFinder finder(userTable, devices.at(position), chipName, window);
    QObject::connect(&finder, &WiringFinder::positionFound, &finder, positionFound);
    if (!finder.start())
        return {};
    platform::dialogs().exec(finder);
    const QString found = QString::number(finder.found().size());
    return finder.restored() ? WiringFinder::tr("Positions found: %1. %2 holds the table again.")
                                   .arg(found, chipName)
                             : WiringFinder::tr("Positions found: %1. %2 must be programmed again.")
                                   .arg(found, chipName);
}

} // namespace tavrix
