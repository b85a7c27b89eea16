// Placing top-level windows at a stored position.
#pragma once

#include <QPoint>

class QWidget;

namespace platform {

// Moves `window` so that its frame's top-left corner is at `frameTopLeft`,
// the corner x() and y() report and the settings store, unless its title bar
// would then be off every screen: then the least move that shows it.
void PlaceWindow(QWidget& window, QPoint frameTopLeft);

}  // namespace platform
