// Where the reading window's dialogs go: centred on the reading window.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace platform {

// Top-left corner of a dialog's frame (client area plus border and caption
// bar) centred on `parentBounds`, the reading window's outer rectangle.
QPoint CentredFramePosition(const QRect& parentBounds, QSize clientSize);

}  // namespace platform
