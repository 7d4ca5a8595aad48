#pragma once

// The list of what differs between the open table and the table it is
// compared with, a line each as tavrix-table diff lists them, in the words
// the keys' tooltips use and in the user's language. Choosing a key
// position's line moves the focus to that key; closing the list closes the
// comparison.

#include "document/KeyPosition.h"
#include "document/TableDiff.h"
#include "editor/EditorDock.h"

class QListWidget;
class QListWidgetItem;

namespace tavrix {

class ComparisonDock final : public EditorDock {
    Q_OBJECT

public:
    explicit ComparisonDock(QWidget* parent = nullptr);

    // The lines of `diff`, from the compared table `comparedName` to the open
    // one, `openName`; one line that says so where they are alike.
    void showDifferences(const TableDiff& diff, const QString& comparedName,
                         const QString& openName);
    QListWidget* list() const { return m_list; }

signals:
    void positionChosen(tavrix::KeyPosition at);

private:
    void choose(QListWidgetItem* item);

    QListWidget* m_list = nullptr;
};

} // namespace tavrix
