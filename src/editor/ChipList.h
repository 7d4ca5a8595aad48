#pragma once

// The chip pick list that both type dialogs open with.

#include <QComboBox>

namespace tavrix {

// A list without typing, at 24,8 and 201 x 21, holding the five chip names in
// chip order with the first selected.
QComboBox* makeChipList(QWidget* parent);

} // namespace tavrix
