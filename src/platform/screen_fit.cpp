#include "platform/screen_fit.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

namespace platform {
namespace {

// The nearest value to `value` in [low, high]; `low` when the range is empty
// (a bar wider than the screen keeps its left end, where the window's menu is).
int Clamp(int value, int low, int high) { return high < low ? low : std::clamp(value, low, high); }

}  // namespace

Corner KeepTitleBarOnScreen(Corner wanted, int frameWidth, int titleHeight, std::span<const Area> screens) {
  std::optional<Corner> best;
  long bestDistance = std::numeric_limits<long>::max();
  for (const Area& screen : screens) {
    const Corner fitted{Clamp(wanted.left, screen.left, screen.left + screen.width - frameWidth),
                        Clamp(wanted.top, screen.top, screen.top + screen.height - titleHeight)};
    if (fitted == wanted) return wanted;
    const long distance = std::labs(static_cast<long>(fitted.left) - wanted.left) +
                          std::labs(static_cast<long>(fitted.top) - wanted.top);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = fitted;
    }
  }
  return best.value_or(wanted);
}

}  // namespace platform
