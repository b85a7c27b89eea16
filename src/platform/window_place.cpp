/*
 * Moves a top-level window to a stored frame position while keeping its title bar on some screen.
 * It measures the frame, or estimates it from the Ui's screen metrics before the window manager
 * has framed the window. It then lets KeepTitleBarOnScreen choose the corner from every screen's
 * available area.
 */
#include "platform/window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <vector>

#include "platform/screen_fit.h"
#include "platform/ui.h"

namespace platform {

void PlaceWindow(QWidget& window, QPoint frameTopLeft) {
  // Before the window manager has framed the window, its frame is estimated
  // from the system metrics.
  const ScreenMetrics metrics = CurrentUi().Screen();
  const QRect frame = window.frameGeometry();
  const QRect inner = window.geometry();
  // Equal outer and inner rectangles mean no frame has been added yet.
  const bool framed = frame != inner;
  // Example with the default metrics: an inner width of 500 gives 502, and the estimated title
  // height is 18 + 1 = 19.
  const int frameWidth = framed ? frame.width() : inner.width() + 2 * metrics.borderWidth;
  const int titleHeight = framed ? inner.top() - frame.top() : metrics.captionHeight + metrics.borderHeight;
  std::vector<Area> screens;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect area = screen->availableGeometry();
    screens.push_back({area.x(), area.y(), area.width(), area.height()});
  }
  const Corner placed = KeepTitleBarOnScreen({frameTopLeft.x(), frameTopLeft.y()}, frameWidth, titleHeight, screens);
  // move() takes the frame's top-left corner, matching what x() and y() report.
  window.move(placed.left, placed.top);
}

}  // namespace platform
