#pragma once

// A one-line label that cuts its text with "…" where it has too little
// room, instead of pushing the widgets beside it away or running into them;
// a cut text shows whole in the label's tooltip.

#include <QLabel>

namespace tavrix {

class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    // The text as it shows in the label's width, and whether it is cut.
    QString shownText() const;
    bool elided() const { return shownText() != text(); }
    // What the tooltip shows: the whole text where it is cut, before the
    // label's own tooltip.
    QString toolTipText() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tavrix
