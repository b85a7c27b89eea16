#include "platform/dialog_place.h"

#include "platform/ui.h"

namespace platform {

QPoint CentredFramePosition(const QRect& parentBounds, QSize clientSize) {
  const platform::ScreenMetrics metrics = platform::CurrentUi().Screen();
  const QSize outer(clientSize.width() + 2 * metrics.borderWidth,
                    clientSize.height() + metrics.captionHeight + 2 * metrics.borderHeight);
  return platform::CenteredOn(parentBounds, outer).topLeft();
}

}  // namespace platform
