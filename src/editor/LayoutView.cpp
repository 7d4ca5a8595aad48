#include "editor/LayoutView.h"

#include "document/TableDocument.h"
#include "editor/KeyGridWidget.h"
#include "keys/KeyButton.h"
#include "platform/LevelTitle.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>

#include <array>
#include <cmath>

namespace tavrix {
namespace {

constexpr std::array<const char*, maxLevels> levelNames{"Normal", "FN1", "FN2"};
// Room around the keys, so that the focus frame of an edge key shows whole.
constexpr int sceneMargin = 8;
// A key leaves this much of its pitch free, as the grid's keys do.
constexpr int keyGap = keyPitch - keyButtonSize;

QPointF toPixels(QPointF units) {
    return units * keyPitch;
}

QSize keySize(const QRectF& rect) {
    return {std::max(1, static_cast<int>(std::lround(rect.width() * keyPitch)) - keyGap),
            std::max(1, static_cast<int>(std::lround(rect.height() * keyPitch)) - keyGap)};
}

// A key of the layout that takes no key of the table: disabled, and hatched
// so that it does not pass for an empty key that does.
class NoTableKey final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor hatch = palette().color(QPalette::Disabled, QPalette::ButtonText);
        hatch.setAlpha(90);
        painter.setBrush(QBrush(hatch, Qt::BDiagPattern));
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 3, 3);
    }
};

// What a key that takes no key of the table says about itself.
QString unboundTip(const LayoutKey& key, TableType type) {
    if (key.row < 0 || key.column < 0)
        return LayoutView::tr("This key names no matrix position");
    if (key.row >= matrixRows(type.matrix) || key.column >= matrixColumns(type.matrix))
        return LayoutView::tr("Row %1, column %2 lies outside the table's matrix")
            .arg(key.row)
            .arg(key.column);
    return LayoutView::tr("Row %1, column %2 holds no key on this level, or another key of the "
                          "layout shows it")
        .arg(key.row)
        .arg(key.column);
}

// The second part of a two-part key (an ISO Enter), drawn under its button.
void addSecondPart(QGraphicsScene& scene, const LayoutKey& key, const QPalette& palette) {
    const qreal inset = keyGap / 2.0;
    QRectF rect(toPixels(key.secondRect.topLeft()), toPixels(key.secondRect.bottomRight()));
    auto* part = scene.addRect(rect.adjusted(inset, inset, -inset, -inset),
                               QPen(palette.color(QPalette::Mid)), palette.button());
    part->setTransformOriginPoint(toPixels(key.rotationOrigin));
    part->setRotation(key.rotation);
    part->setZValue(-1);
}

} // namespace

LayoutView::LayoutView(QWidget* parent) : QTabWidget(parent) {
    setObjectName(QStringLiteral("LayoutView"));
    setAccessibleName(tr("Keyboard layout"));
    // Until the first layout makes the level tabs, the empty tab bar is
    // nothing to reach and nothing a screen reader could name.
    tabBar()->setFocusPolicy(Qt::NoFocus);
    m_keys.resize(maxLevels);
}

void LayoutView::makeLevels() {
    // Made with the first layout shown: a table shown in the grid alone
    // pays nothing for the scenes.
    if (!m_views.empty())
        return;
    // Nor may an accessibility tool's press on a hidden tab show its level.
    connect(this, &QTabWidget::currentChanged, this, [this](int level) {
        if (level >= m_levelCount)
            setCurrentIndex(0);
    });
    for (int level = 0; level < maxLevels; ++level) {
        auto* scene = new QGraphicsScene(this);
        auto* view = new QGraphicsView(scene);
        view->setObjectName(QStringLiteral("Layout") + QString::fromLatin1(levelNames[level]));
        //: %1 is the level's name: Normal, FN1 or FN2
        const QString name = tr("Keyboard layout, %1 level").arg(platform::levelTitle(level));
        view->setAccessibleName(name);
        // The view's viewport takes the focus as well.
        view->viewport()->setAccessibleName(name);
        view->setFrameShape(QFrame::NoFrame);
        view->setAlignment(Qt::AlignCenter);
        view->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                             QPainter::SmoothPixmapTransform);
        view->viewport()->setBackgroundRole(QPalette::Window);
        // The key current on the scene takes the keyboard: the view must
        // hold the focus for the typed keys to reach it, and keep it in sight.
        connect(scene, &QGraphicsScene::focusItemChanged, this,
                [this, view](QGraphicsItem* now, QGraphicsItem*, Qt::FocusReason reason) {
                    if (now) {
                        if (!view->hasFocus())
                            view->setFocus(reason);
                        view->ensureVisible(now, 0, keyPitch / 2);
                    }
                    emit currentKeyChanged();
                });
        addTab(view, platform::levelTitle(level));
        m_views.push_back(view);
        m_scenes.push_back(scene);
    }
    tabBar()->setFocusPolicy(Qt::TabFocus);
}

KeyButton* LayoutView::firstKey(int level) const {
    if (level < 0 || level >= maxLevels || keys(level).empty())
        return nullptr;
    return keys(level).front();
}

void LayoutView::showLayout(const KeyLayout& layout, const std::vector<int>& options,
                            const TableDocument& document) {
    makeLevels();
    clear();
    const TableType type = document.table().tableType;
    const QRectF bounds = layout.bounds(options);
    const QRectF sceneRect =
        bounds.isNull() ? QRectF()
                        : QRectF(toPixels(bounds.topLeft()), toPixels(bounds.bottomRight()))
                              .adjusted(-sceneMargin, -sceneMargin, sceneMargin, sceneMargin);
    const int levels = levelCount(type);
    m_levelCount = levels;
    // The layout's order of keys is the scene's tab order: the focus moves on
    // to the key the layout names next, row by row.
    const std::vector<LayoutKey> keys = layout.shownKeys(options);
    for (int level = 0; level < maxLevels; ++level) {
        // Disabled as well as hidden: the tab bar's arrow keys still reach a
        // tab that is only hidden.
        setTabVisible(level, level < levels);
        setTabEnabled(level, level < levels);
        m_scenes[static_cast<std::size_t>(level)]->setSceneRect(sceneRect);
        if (level >= levels)
            continue;
        for (const LayoutKey& key : keys)
            addKey(key, level, document);
    }
}

void LayoutView::addKey(const LayoutKey& key, int level, const TableDocument& document) {
    QGraphicsScene& scene = *m_scenes[static_cast<std::size_t>(level)];
    const TableType type = document.table().tableType;
    const KeyPosition at{level, key.row + 1, key.column + 1};
    QWidget* face = nullptr;
    // A position the table has, shown by no other key of the layout.
    if (key.row >= 0 && key.column >= 0 && key.row < maxRows && key.column < maxColumns &&
        keyOffset(type, at.level, at.row, at.column) && !button(at)) {
        auto* keyButton = new KeyButton;
        keyButton->setPosition(at);
        keyButton->setLegend(key.legend);
        keyButton->showKeys(document.keysAt(at), FaceRule::of(type, at));
        connect(keyButton, &KeyButton::keyTyped, this, &LayoutView::keyTyped);
        connect(keyButton, &KeyButton::mouseButton, this, &LayoutView::mouseButton);
        connect(keyButton, &KeyButton::recordingChanged, this, &LayoutView::currentKeyChanged);
        m_keys[static_cast<std::size_t>(level)].push_back(keyButton);
        face = keyButton;
    }
    if (!face) {
        auto* blank = new NoTableKey;
        blank->setEnabled(false);
        blank->setFocusPolicy(Qt::NoFocus);
        blank->setText(QString(key.legend).replace(QLatin1Char('&'), QLatin1String("&&")));
        blank->setToolTip(unboundTip(key, type));
        face = blank;
    }
    face->setFixedSize(keySize(key.rect));
    if (!key.secondRect.isEmpty())
        addSecondPart(scene, key, palette());
    QGraphicsProxyWidget* proxy = scene.addWidget(face);
    const QPointF place = toPixels(key.rect.topLeft()) + QPointF(keyGap / 2.0, keyGap / 2.0);
    proxy->setPos(place);
    proxy->setTransformOriginPoint(toPixels(key.rotationOrigin) - place);
    proxy->setRotation(key.rotation);
}

void LayoutView::clear() {
    // The scenes own the keys' proxies, and the proxies the keys.
    for (QGraphicsScene* scene : m_scenes)
        scene->clear();
    for (std::vector<KeyButton*>& level : m_keys)
        level.clear();
}

KeyButton* LayoutView::button(KeyPosition at) const {
    if (at.level < 0 || at.level >= maxLevels)
        return nullptr;
    for (KeyButton* key : m_keys[static_cast<std::size_t>(at.level)])
        if (key->position() == at)
            return key;
    return nullptr;
}

KeyButton* LayoutView::currentButton() const {
    const QWidget* focused = window()->focusWidget();
    for (QGraphicsView* view : m_views) {
        if (view != focused || !view->scene())
            continue;
        auto* proxy = qgraphicsitem_cast<QGraphicsProxyWidget*>(view->scene()->focusItem());
        auto* key = proxy ? qobject_cast<KeyButton*>(proxy->widget()) : nullptr;
        return key && button(key->position()) == key ? key : nullptr;
    }
    return nullptr;
}

QSize LayoutView::wholeSize() const {
    if (m_scenes.empty())
        return {};
    const QSize scene = m_scenes.front()->sceneRect().size().toSize();
    // The tab pane's frame, and a little room so that no scroll bar shows
    // for a pixel of rounding.
    const int frame = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) + 8;
    return {scene.width() + frame, scene.height() + frame + tabBar()->sizeHint().height()};
}

} // namespace tavrix
