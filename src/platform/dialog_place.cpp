/*
 * Grows a dialog's client size by the screen metrics' borders and caption into its outer frame,
 * then centres that frame.
 */
#include "platform/dialog_place.h"

#include "platform/ui.h"

namespace platform {

QRect CentredFrame(const QRect& parentBounds, QSize clientSize) {
  const ScreenMetrics metrics = CurrentUi().Screen();
  const QSize outer(clientSize.width() + 2 * metrics.borderWidth,
                    clientSize.height() + metrics.captionHeight + 2 * metrics.borderHeight);
  return CenteredOn(parentBounds, outer);
}

}  // namespace platform
