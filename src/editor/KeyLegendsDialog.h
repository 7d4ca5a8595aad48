#pragma once

// The dialog of Options, Key Legends: "US names" or one of the system's
// keyboard layouts and their variants, in a list that a filter narrows.

#include "legends/LayoutRegistry.h"

#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;

namespace tavrix {

class KeyLegendsDialog : public QDialog {
    Q_OBJECT

public:
    // `current` is chosen at first: "" for US names, else "de(nodeadkeys)".
    KeyLegendsDialog(const std::vector<KnownLayout>& layouts, const QString& current,
                     QWidget* parent = nullptr);

    // "" for US names, else the layout as "de" or "de(nodeadkeys)"; the
    // current one when nothing in sight is chosen.
    QString chosenLayout() const;
    // Shows only the items whose text holds `text`, case aside.
    void setFilter(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addItem(const QString& text, const QString& layout, const std::string& english = {});
    void chooseFirstShown();

    QLineEdit* m_filter = nullptr;
    QListWidget* m_list = nullptr;
    QLabel* m_noMatch = nullptr;
    QString m_current;
};

} // namespace tavrix
