/*
 * Fills a combo box from chipNames in array order, so callers can go by an entry's index alone.
 */
#include "editor/ChipList.h"

#include "document/HeaderBlock.h"

#include <QCoreApplication>

namespace tavrix {

QComboBox* makeChipList(QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QStringLiteral("TavrixSelection"));
    list->setEditable(false);
    list->setMinimumWidth(201);
    list->setToolTip(QCoreApplication::translate("ChipList", "select controller type"));
    // The size is passed along because a string_view need not end in a null.
    for (std::string_view name : chipNames)
        list->addItem(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    list->setCurrentIndex(0);
    return list;
}

} // namespace tavrix
