// Where dialogs go: centred on the window that opens them, or on the screen.
#pragma once

#include <QRect>
#include <QSize>

namespace platform {

// The frame (client area plus border and caption bar) of a dialog whose client
// area is `clientSize`, centred on `parentBounds`: the opener's outer rectangle
// or the screen.
QRect CentredFrame(const QRect& parentBounds, QSize clientSize);

}  // namespace platform
