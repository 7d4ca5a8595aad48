#include "layout/LayoutEditModel.h"
#include "layout/KeyLayoutWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <optional>

namespace tavrix {
namespace {

KeyLayout readBack(const QByteArray& json) {
    QString error;
    const std::optional<KeyLayout> layout = readKeyLayout(json, error);
    EXPECT_TRUE(layout) << error.toStdString();
    return layout.value_or(KeyLayout{});
}

// A panel of two rows of three keys, made as a user makes it: keys added
// beside each other, one moved, one widened, one turned, each wired, a move
// taken back; then written and read again.
TEST(LayoutEditModel, MakesATwoByThreePanel) {
    LayoutEditModel model;
    EXPECT_EQ(model.addKey(), 0);
    EXPECT_EQ(model.addKey(0), 1);
    EXPECT_EQ(model.addKey(1), 2);
    EXPECT_EQ(model.addKey(), 3); // below the row
    EXPECT_EQ(model.addKey(3), 4);
    EXPECT_EQ(model.addKey(4), 5);
    EXPECT_EQ(model.key(3).rect, QRectF(0, 1, 1, 1));
    EXPECT_EQ(model.key(5).rect, QRectF(2, 1, 1, 1));

    EXPECT_TRUE(model.resizeKey(2, {1.5, 1}));
    EXPECT_TRUE(model.moveKey(5, {0.25, 0}));
    EXPECT_TRUE(model.moveKey(5, {0.25, 0.25}));
    EXPECT_TRUE(model.rotateKey(5, layoutRotationStep));
    EXPECT_TRUE(model.rotateKey(5, layoutRotationStep));
    EXPECT_TRUE(model.rotateKey(5, -layoutRotationStep));
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(model.setPosition(i, i / 3, i % 3));
    EXPECT_TRUE(model.setLabel(0, QStringLiteral("  Start ")));
    EXPECT_TRUE(model.moveKey(4, {0, 0.5}));
    model.undoStack().undo();

    EXPECT_EQ(model.key(2).rect, QRectF(2, 0, 1.5, 1));
    EXPECT_EQ(model.key(4).rect, QRectF(1, 1, 1, 1));
    EXPECT_EQ(model.key(5).rect, QRectF(2.5, 1.25, 1, 1));
    EXPECT_EQ(model.key(5).rotation, 15);
    // Turned about its centre where it stood, moved along with it.
    EXPECT_EQ(model.key(5).rotationOrigin, QPointF(3, 1.75));
    EXPECT_EQ(model.key(0).legend, "Start");
    EXPECT_TRUE(model.modified());

    // Straight keys moved about stay in plain rows; the turned one opens
    // a row of its own.
    const QByteArray written = writeKeyLayout(model.layout());
    const QJsonArray rows = QJsonDocument::fromJson(written).array();
    ASSERT_EQ(rows.size(), 3) << written.toStdString();
    EXPECT_EQ(rows[1].toArray(), QJsonArray({"1,0", "1,1"}));
    EXPECT_EQ(rows[2].toArray()[0].toObject().value("r").toDouble(), 15);

    const KeyLayout saved = readBack(written);
    ASSERT_EQ(saved.keys.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const LayoutKey& a = saved.keys[static_cast<std::size_t>(i)];
        const LayoutKey& e = model.key(i);
        EXPECT_EQ(a.rect, e.rect);
        EXPECT_EQ(a.rotation, e.rotation);
        if (e.rotation != 0) {
            EXPECT_EQ(a.rotationOrigin, e.rotationOrigin);
        }
        EXPECT_EQ(std::pair(a.row, a.column), std::pair(i / 3, i % 3));
        EXPECT_EQ(a.legend, e.legend);
    }
    EXPECT_EQ(saved.bounds(), model.layout().bounds());
    model.markSaved();
    EXPECT_FALSE(model.modified());
}

// Edits that would change nothing, or name no key, make no step.
TEST(LayoutEditModel, RefusedEditsMakeNoStep) {
    LayoutEditModel model;
    model.addKey();
    model.setPosition(0, 1, 2);
    const int steps = model.undoStack().count();
    EXPECT_FALSE(model.moveKey(0, {0.1, -0.1})); // snaps back where it was
    EXPECT_FALSE(model.moveKey(1, {1, 0}));
    EXPECT_FALSE(model.moveKey(-1, {1, 0}));
    EXPECT_FALSE(model.resizeKey(0, {1.1, 0.9}));
    EXPECT_FALSE(model.setPosition(0, 1, 2));
    EXPECT_FALSE(model.setPosition(0, maxLayoutPosition + 1, 0));
    EXPECT_FALSE(model.setPosition(0, 3, -1));
    EXPECT_FALSE(model.setLabel(0, QStringLiteral("   ")));
    EXPECT_FALSE(model.deleteKey(1));
    EXPECT_FALSE(model.rotateKey(0, 360));
    EXPECT_EQ(model.undoStack().count(), steps);
}

TEST(LayoutEditModel, SizesPlacesAndAnglesKeepToTheirGrid) {
    LayoutEditModel model;
    model.addKeyAt({1.13, 2.9});
    EXPECT_EQ(model.key(0).rect, QRectF(1.25, 3, 1, 1));
    model.resizeKey(0, {0, 2.2});
    EXPECT_EQ(model.key(0).rect.size(), QSizeF(0.25, 2.25));
    model.rotateKey(0, -200);
    EXPECT_EQ(model.key(0).rotation, 160);
    model.setLabel(0, QString(60, u'x') + QStringLiteral("\nline"));
    EXPECT_EQ(model.key(0).legend.size(), maxLegendLength);
    EXPECT_TRUE(model.setPosition(0, 4, 5));
    EXPECT_TRUE(model.setPosition(0, -1, -1));
    EXPECT_FALSE(model.key(0).hasPosition());
}

// Undo and redo say which key they concern, so the view can show it.
TEST(LayoutEditModel, UndoAndRedoTellTheKey) {
    KeyLayout start;
    start.keys.resize(3);
    for (int i = 0; i < 3; ++i)
        start.keys[static_cast<std::size_t>(i)].rect = QRectF(i, 0, 1, 1);
    LayoutEditModel model(start);
    QSignalSpy edited(&model, &LayoutEditModel::edited);
    model.deleteKey(1);
    EXPECT_EQ(model.keyCount(), 2);
    model.undoStack().undo();
    EXPECT_EQ(model.keyCount(), 3);
    EXPECT_EQ(model.key(1).rect, QRectF(1, 0, 1, 1));
    model.undoStack().redo();
    model.deleteKey(1);
    model.deleteKey(0);
    ASSERT_EQ(edited.size(), 5);
    EXPECT_EQ(edited[0][0].toInt(), 1);  // the key after the one deleted
    EXPECT_EQ(edited[1][0].toInt(), 1);  // the key put back
    EXPECT_EQ(edited[4][0].toInt(), -1); // none left
    EXPECT_EQ(model.keyAt({0.5, 0.5}), -1);
}

TEST(LayoutEditModel, KeyAtFollowsTheTurn) {
    LayoutEditModel model;
    model.addKeyAt({0, 0});
    model.resizeKey(0, {2, 1});
    model.rotateKey(0, 90); // about (1, 0.5): now upright, 0.5 to 1.5 wide
    EXPECT_EQ(model.keyAt({1, -0.25}), 0);
    EXPECT_EQ(model.keyAt({0.1, 0.5}), -1);
}

} // namespace
} // namespace tavrix
