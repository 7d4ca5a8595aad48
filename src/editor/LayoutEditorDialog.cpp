#include "editor/LayoutEditorDialog.h"

#include "editor/LayoutCanvas.h"
#include "editor/WriteWithConsent.h"
#include "layout/KeyLayoutWriter.h"
#include "platform/FileDialogs.h"
#include "platform/FocusRing.h"
#include "platform/LocalPath.h"
#include "platform/MessageBoxReporter.h"
#include "platform/MessageBoxes.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <string_view>
#include <utility>

namespace tavrix {

std::optional<std::pair<int, int>> typedPosition(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::pair{-1, -1};
    static const QRegularExpression pair(QStringLiteral("^(\\d{1,3})\\s*,\\s*(\\d{1,3})$"));
    const QRegularExpressionMatch match = pair.match(t);
    if (!match.hasMatch())
        return std::nullopt;
    return std::pair{match.captured(1).toInt(), match.captured(2).toInt()};
}

namespace {

QPushButton* button(const char* name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAccessibleName(QString(caption).remove(u'&'));
    b->setAutoDefault(false);
    return b;
}

QString positionText(const LayoutKey& key) {
    return key.hasPosition() ? QStringLiteral("%1,%2").arg(key.row).arg(key.column) : QString();
}

} // namespace

LayoutEditorDialog::LayoutEditorDialog(KeyLayout layout, const QString& file,
                                       const QByteArray& fileText, const QString& suggestedFile,
                                       QWidget* parent)
    : QDialog(parent), m_model(std::move(layout)), m_file(file), m_fileText(fileText),
      m_suggestedFile(suggestedFile) {
    setObjectName(QStringLiteral("layoutEditor"));
    setAccessibleName(tr("Edit Layout"));
    setSizeGripEnabled(true);

    m_canvas = new LayoutCanvas(m_model, this);
    auto* scroller = m_scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("layoutScroller"));
    scroller->setWidget(m_canvas);
    scroller->setAccessibleName(tr("Layout drawing"));
    scroller->setFocusPolicy(Qt::NoFocus);

    m_keyList = new QListWidget(this);
    platform::showFocusRing(*m_keyList);
    m_keyList->setObjectName(QStringLiteral("layoutKeyList"));
    m_keyList->setAccessibleName(tr("Keys"));
    m_label = new QLineEdit(this);
    m_label->setObjectName(QStringLiteral("layoutKeyLabel"));
    m_label->setAccessibleName(tr("Caption"));
    m_label->setMaxLength(static_cast<int>(maxLegendLength));
    m_position = new QLineEdit(this);
    m_position->setObjectName(QStringLiteral("layoutKeyPosition"));
    m_position->setAccessibleName(tr("Matrix position"));
    m_position->setPlaceholderText(tr("row,col"));
    m_position->setToolTip(tr("The matrix row and column the key is wired to, from 0, as "
                              "\"row,col\"; empty for none"));
    m_position->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\s*\\d{0,3}\\s*,?\\s*\\d{0,3}\\s*")), m_position));
    m_pick = button("layoutPickPosition", tr("&Pick on Grid"), this);
    m_pick->setCheckable(true);
    m_pick->setToolTip(tr("The next key clicked on the table's grid gives this key its position"));

    auto* addKey = button("layoutAddKey", tr("&Add Key"), this);
    m_delete = button("layoutDeleteKey", tr("&Delete Key"), this);
    m_rotateLeft = button("layoutRotateLeft", tr("Turn &Left"), this);
    m_rotateRight = button("layoutRotateRight", tr("Turn &Right"), this);
    // Buttons of their own: the actions' texts name the step ("Undo Move
    // Key") and would make the side grow and shrink; the tooltip names it.
    QAction* undoAction = m_model.undoStack().createUndoAction(this);
    QAction* redoAction = m_model.undoStack().createRedoAction(this);
    undoAction->setObjectName(QStringLiteral("layoutUndo"));
    redoAction->setObjectName(QStringLiteral("layoutRedo"));
    undoAction->setShortcut(QKeySequence::Undo);
    redoAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    auto* undo = button("layoutUndoButton", tr("&Undo"), this);
    auto* redo = button("layoutRedoButton", tr("Re&do"), this);
    for (auto [b, action] : {std::pair{undo, undoAction}, std::pair{redo, redoAction}}) {
        b->setEnabled(action->isEnabled());
        connect(action, &QAction::changed, b, [b, action] {
            b->setEnabled(action->isEnabled());
            b->setToolTip(action->text());
        });
        connect(b, &QPushButton::clicked, action, &QAction::trigger);
    }

    auto* form = new QFormLayout;
    form->addRow(tr("&Caption:"), m_label);
    form->addRow(tr("&Matrix position:"), m_position);
    form->addRow(QString(), m_pick);
    auto* keysLabel = new QLabel(tr("&Keys:"), this);
    keysLabel->setBuddy(m_keyList);
    auto* edits = new QHBoxLayout;
    edits->addWidget(addKey);
    edits->addWidget(m_delete);
    auto* turns = new QHBoxLayout;
    turns->addWidget(m_rotateLeft);
    turns->addWidget(m_rotateRight);
    auto* history = new QHBoxLayout;
    history->addWidget(undo);
    history->addWidget(redo);
    auto* side = new QVBoxLayout;
    side->addWidget(keysLabel);
    side->addWidget(m_keyList, 1);
    side->addLayout(form);
    side->addLayout(edits);
    side->addLayout(turns);
    side->addLayout(history);

    const QString keysHint =
        tr("Arrows move the key, Shift+arrows resize it, R and Shift+R turn it, Insert adds a "
           "key, Delete deletes it, F2 edits its caption, Page Up and Page Down go from key to "
           "key.");
    auto* hint = new QLabel(keysHint, this);
    hint->setObjectName(QStringLiteral("layoutHint"));
    hint->setWordWrap(true);
    // While picking, the line says what the next click does.
    connect(m_pick, &QPushButton::toggled, hint, [hint, keysHint](bool picking) {
        hint->setText(picking ? tr("Click the key on the table's grid that this key is wired "
                                   "to; Pick on Grid again stops.")
                              : keysHint);
    });
    auto* drawingLabel = new QLabel(tr("La&yout:"), this);
    drawingLabel->setBuddy(m_canvas);
    auto* left = new QVBoxLayout;
    left->addWidget(drawingLabel);
    left->addWidget(scroller, 1);
    left->addWidget(hint);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 3);
    body->addLayout(side, 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* saveButton = buttons->addButton(QDialogButtonBox::Save);
    saveButton->setObjectName(QStringLiteral("layoutSave"));
    saveButton->setAccessibleName(tr("Save"));
    QPushButton* saveAsButton = buttons->addButton(tr("Save &As..."), QDialogButtonBox::ActionRole);
    saveAsButton->setObjectName(QStringLiteral("layoutSaveAs"));
    saveAsButton->setAccessibleName(tr("Save As"));
    QPushButton* closeButton = buttons->addButton(QDialogButtonBox::Close);
    closeButton->setObjectName(QStringLiteral("layoutClose"));
    closeButton->setAccessibleName(tr("Close"));
    for (QPushButton* b : {saveButton, saveAsButton, closeButton})
        b->setAutoDefault(false);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(body, 1);
    whole->addWidget(buttons);

    auto* saveAction = new QAction(this);
    saveAction->setShortcut(QKeySequence::Save);
    auto* saveAsAction = new QAction(this);
    saveAsAction->setShortcut(QKeySequence::SaveAs);
    for (QAction* a : {undoAction, redoAction, saveAction, saveAsAction}) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }

    connect(saveButton, &QPushButton::clicked, this, &LayoutEditorDialog::save);
    connect(saveAction, &QAction::triggered, this, &LayoutEditorDialog::save);
    connect(saveAsButton, &QPushButton::clicked, this, &LayoutEditorDialog::saveAs);
    connect(saveAsAction, &QAction::triggered, this, &LayoutEditorDialog::saveAs);
    connect(closeButton, &QPushButton::clicked, this, &LayoutEditorDialog::reject);
    connect(addKey, &QPushButton::clicked, this, [this] {
        m_model.addKey(currentKey());
        m_canvas->setFocus();
    });
    connect(m_delete, &QPushButton::clicked, this, [this] { m_model.deleteKey(currentKey()); });
    connect(m_rotateLeft, &QPushButton::clicked, this,
            [this] { m_model.rotateKey(currentKey(), -layoutRotationStep); });
    connect(m_rotateRight, &QPushButton::clicked, this,
            [this] { m_model.rotateKey(currentKey(), layoutRotationStep); });
    connect(m_label, &QLineEdit::editingFinished, this, &LayoutEditorDialog::commitLabel);
    connect(m_position, &QLineEdit::editingFinished, this, &LayoutEditorDialog::commitPosition);
    // Return in a field ends the edit and goes back to the keys; it saves
    // nothing.
    for (QLineEdit* field : {m_label, m_position})
        connect(field, &QLineEdit::returnPressed, m_canvas, [this] { m_canvas->setFocus(); });
    connect(m_pick, &QPushButton::toggled, this, &LayoutEditorDialog::pickingChanged);
    connect(m_canvas, &LayoutCanvas::currentChanged, this, &LayoutEditorDialog::showCurrent);
    connect(m_canvas, &LayoutCanvas::labelRequested, this, [this] {
        m_label->setFocus(Qt::ShortcutFocusReason);
        m_label->selectAll();
    });
    connect(m_keyList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row != m_canvas->current())
            m_canvas->setCurrent(row);
    });
    connect(&m_model, &LayoutEditModel::edited, this, [this] {
        fillKeyList();
        showCurrent();
    });
    connect(&m_model.undoStack(), &QUndoStack::cleanChanged, this,
            &LayoutEditorDialog::updateTitle);

    fillKeyList();
    showCurrent();
    updateTitle();
    m_canvas->setFocus();
}

LayoutEditorDialog::~LayoutEditorDialog() {
    // The model goes before the controls: nothing it says on its way may
    // reach them, nor what they say on theirs reach this half-gone dialog.
    m_model.undoStack().disconnect();
    m_model.disconnect();
    for (QObject* control :
         std::initializer_list<QObject*>{m_keyList, m_canvas, m_label, m_position, m_pick})
        control->disconnect(this);
}

int LayoutEditorDialog::currentKey() const {
    return m_canvas->current();
}

void LayoutEditorDialog::setCurrentKey(int index) {
    m_canvas->setCurrent(index);
}

void LayoutEditorDialog::updateTitle() {
    const QString name = m_file.isEmpty() ? tr("New layout") : QFileInfo(m_file).fileName();
    setWindowTitle(tr("Edit Layout - %1[*]").arg(name));
    setWindowModified(m_model.modified());
}

void LayoutEditorDialog::fillKeyList() {
    const QSignalBlocker quiet(m_keyList);
    m_keyList->clear();
    for (int i = 0; i < m_model.keyCount(); ++i) {
        const LayoutKey& key = m_model.key(i);
        QString text = key.legend.isEmpty() ? tr("Key %1").arg(i + 1) : key.legend;
        if (key.hasPosition())
            text += QStringLiteral("  (%1)").arg(positionText(key));
        m_keyList->addItem(text);
    }
    m_keyList->setCurrentRow(m_canvas->current());
}

void LayoutEditorDialog::showCurrent() {
    const int index = m_canvas->current();
    const bool any = index >= 0;
    {
        const QSignalBlocker quiet(m_keyList);
        m_keyList->setCurrentRow(index);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{m_label, m_position, m_pick, m_delete,
                                                      m_rotateLeft, m_rotateRight})
        w->setEnabled(any);
    m_label->setText(any ? m_model.key(index).legend : QString());
    m_position->setText(any ? positionText(m_model.key(index)) : QString());
    if (!any)
        m_pick->setChecked(false);
}

void LayoutEditorDialog::commitLabel() {
    m_model.setLabel(currentKey(), m_label->text());
}

void LayoutEditorDialog::commitPosition() {
    const std::optional<std::pair<int, int>> typed = typedPosition(m_position->text());
    if (!typed) {
        // Half a pair: the field shows what the key has.
        showCurrent();
        return;
    }
    m_model.setPosition(currentKey(), typed->first, typed->second);
}

bool LayoutEditorDialog::setPosition(int keyIndex, int row, int column) {
    return m_model.setPosition(keyIndex, row, column);
}

bool LayoutEditorDialog::picking() const {
    return m_pick->isChecked();
}

void LayoutEditorDialog::pickPosition(int row, int column) {
    if (!picking())
        return;
    m_pick->setChecked(false);
    setPosition(currentKey(), row, column);
    raise();
    activateWindow();
    m_canvas->setFocus();
}

bool LayoutEditorDialog::save() {
    if (m_file.isEmpty())
        return saveAs();
    return writeTo(m_file);
}

bool LayoutEditorDialog::saveAs() {
    const QString start = m_file.isEmpty() ? m_suggestedFile : m_file;
    const QString path = platform::fileDialogs().getSaveFileName(
        this, {tr("Save Keyboard Layout"),
               {tr("Keyboard Layouts (*.json)"), tr("All Files (*)")},
               QStringLiteral("json"),
               start});
    if (path.isEmpty())
        return false;
    return writeTo(path);
}

bool LayoutEditorDialog::writeTo(const QString& path) {
    // A caption still being typed belongs to the file.
    commitLabel();
    // Written over the file it came from, the layout would take with it
    // what the editor does not keep; the file stays until the user agrees.
    const bool overItself = QDir::cleanPath(QFileInfo(path).absoluteFilePath()) == m_file;
    if (overItself && layoutDetailsDropped(m_fileText) &&
        !platform::messageBoxes().confirm(
            this, platform::applicationTitle(),
            tr("\"%1\" holds key colours, fonts, decals or further legends that the layout "
               "editor does not keep. Saving over it drops them; Save As keeps the file as it "
               "is.")
                .arg(QFileInfo(path).fileName()),
            platform::Icon::Warning, tr("Save")))
        return false;
    const QByteArray bytes = writeKeyLayout(m_model.layout(), m_fileText);
    const std::string local = platform::toLocalPath(path);
    std::string error;
    const WriteStatus status = writeWithConsent(
        this, path,
        [&](const WriteOptions& options, std::string& why) {
            return writeFileBytes(
                local, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                why, nullptr, options);
        },
        error);
    if (status == WriteStatus::Failed)
        platform::messageBoxes().information(
            this, platform::applicationTitle(),
            tr("The layout was not saved: %1.\r\n\r\nIt stays in the editor as it is; save it "
               "in another folder with Save As.")
                .arg(platform::fromCoreText(error)),
            platform::Icon::Critical);
    if (status != WriteStatus::Written)
        return false;
    m_file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    m_fileText = bytes;
    m_model.markSaved();
    updateTitle();
    emit saved(m_file);
    return true;
}

bool LayoutEditorDialog::closeAllowed() {
    if (!m_model.modified())
        return true;
    switch (platform::messageBoxes().saveDiscardCancel(
        this, platform::applicationTitle(),
        tr("The layout has changed. Save the changes before closing?"), platform::Icon::Question,
        platform::Answer::Yes)) {
    case platform::Answer::Yes:
        return save();
    case platform::Answer::No:
        return true;
    default:
        return false;
    }
}

void LayoutEditorDialog::reject() {
    if (m_closing || closeAllowed()) {
        m_closing = true;
        QDialog::reject();
    }
}

void LayoutEditorDialog::keyPressEvent(QKeyEvent* event) {
    // Enter presses no default button here: Save is Ctrl+S.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void LayoutEditorDialog::closeEvent(QCloseEvent* event) {
    if (m_closing || closeAllowed()) {
        m_closing = true;
        QDialog::closeEvent(event);
    } else {
        event->ignore();
    }
}

void LayoutEditorDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    m_closing = false;
    if (std::exchange(m_placed, true))
        return;
    // Kept whole on the screen it opens on, smaller where it must be.
    const QScreen* shown = screen();
    if (!shown)
        return;
    const QRect area = shown->availableGeometry();
    // Large enough for the whole drawing where the screen has room.
    const QSize missing =
        (m_canvas->sizeHint() - m_scroller->maximumViewportSize()).expandedTo(QSize(0, 0));
    const QSize wanted =
        (size() + missing + QSize(4, 4)).expandedTo(QSize(640, 400)).boundedTo(area.size() * 0.9);
    resize(wanted);
    if (!area.contains(QRect(pos(), wanted)))
        move(area.center() - QPoint(wanted.width() / 2, wanted.height() / 2));
}

} // namespace tavrix
