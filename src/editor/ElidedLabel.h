#pragma once

// A one-line label that cuts its text with "..." where it has too little
// room, instead of pushing the widgets beside it away or running into them.

#include <QLabel>

namespace tavrix {

class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tavrix
