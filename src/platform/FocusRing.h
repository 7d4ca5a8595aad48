#pragma once

// A ring in the highlight colour along the edge of a list that has the focus. The style
// marks a focused list only by a dotted line round its current item, hidden
// under the item's selection: a keyboard user could not see where Tab went.

class QAbstractItemView;

namespace tavrix::platform {

// Gives `view` its ring for as long as it lives.
void showFocusRing(QAbstractItemView& view);

} // namespace tavrix::platform
