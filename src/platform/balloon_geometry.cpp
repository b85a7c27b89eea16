/*
 * Computes a hint balloon's geometry in integers: text width from pointer and screen, window size
 * around the text, a placement that flips side at screen edges, and the body and tail outline for
 * a given direction.
 */
#include "platform/balloon_geometry.h"

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

// Around the text: 9 on each side inside the body, the tail's 15 across or
// 19 (plus one row of outline) up or down, and the shadow.
constexpr int kHorizontalAllowance = 33;
constexpr int kVerticalAllowance = 38;
constexpr int kTailWidth = 15;
constexpr int kTailHeight = 19;
constexpr int kTextMargin = 9;

bool IsBelow(BalloonPosition side) { return (static_cast<int>(side) & 2) != 0; }
bool IsRight(BalloonPosition side) { return (static_cast<int>(side) & 1) != 0; }

BalloonPosition SideOf(bool below, bool right) { return static_cast<BalloonPosition>((below ? 2 : 0) + (right ? 1 : 0)); }

}  // namespace

int StoredBalloonMaxWidth(int value, int screenWidth) { return std::min(value, screenWidth); }

int EffectiveBalloonMaxWidth(int maxWidth, int screenWidth) {
  // Negative settings are fractions of the screen: -2 on a 1024-wide screen gives 512; 0 and above
  // pass through unchanged.
  return maxWidth < 0 ? screenWidth / std::abs(maxWidth) : maxWidth;
}

int BalloonTextWidthLimit(int pointerX, const BalloonRect& screen, int effectiveMaxWidth, int shadowDepth) {
  // Pointer at 300 on a 0..1024 screen, maximum 400, shadow 4: room is 724, so the limit is 400 -
  // 37 = 363.
  const int room = std::max(screen.right - pointerX, pointerX - screen.left);
  return std::max(1, std::min(effectiveMaxWidth, room) - (shadowDepth + kHorizontalAllowance));
}

BalloonSize BalloonWindowSize(BalloonSize text, int shadowDepth) {
  // Text 100 by 40 with shadow 4 gives 137 by 82; narrow text is widened to kBalloonMinWidth.
  return {std::max(kBalloonMinWidth, text.width + shadowDepth + kHorizontalAllowance),
          text.height + shadowDepth + kVerticalAllowance};
}

BalloonPoint BalloonTopLeft(BalloonPosition side, BalloonPoint pointer, BalloonSize window) {
  switch (side) {
    case BalloonPosition::bpAboveLeft:
      return {pointer.x - window.width, pointer.y - window.height};
    case BalloonPosition::bpAboveRight:
      return {pointer.x, pointer.y - window.height};
    case BalloonPosition::bpBelowLeft:
      return {pointer.x - window.width, pointer.y};
    case BalloonPosition::bpBelowRight:
      break;
  }
  // Below-right starts one pixel past the pointer on both axes; the other sides end at the
  // pointer's column or row.
  return {pointer.x + 1, pointer.y + 1};
}

BalloonPlacement PlaceBalloon(BalloonPosition preferred, BalloonPoint pointer, BalloonSize window,
                              const BalloonRect& screen) {
  const BalloonPoint first = BalloonTopLeft(preferred, pointer, window);
  bool below = IsBelow(preferred);
  bool right = IsRight(preferred);
  // Each test reads the preferred position; top and left run last and win when both edges
  // overflow. Above-right at (1000, 20), 137 by 82 on 1024 by 768, starts at (1000, -62) and flips
  // to below-left at (863, 20).
  if (first.y + window.height > screen.bottom) below = false;
  if (first.y < screen.top) below = true;
  if (first.x + window.width > screen.right) right = false;
  if (first.x < screen.left) right = true;
  const BalloonPosition side = SideOf(below, right);
  if (side == preferred) return {first, side};
  return {BalloonTopLeft(side, pointer, window), side};
}

BalloonOutline BalloonOutlineOf(BalloonSize window, int shadowDepth, BalloonPosition direction) {
  const int s = shadowDepth;
  const int w = window.width;
  const int h = window.height;
  const bool below = IsBelow(direction);
  const bool right = IsRight(direction);
  BalloonOutline outline;
  const int dx = right ? kTailWidth : 0;
  const int dy = below ? kTailHeight : 0;
  // Below-left window 137 by 82, shadow 4: body (0, 19, 118, 78), tip (133, 0), bases (112, 19)
  // and (92, 19).
  outline.body = {dx, dy, w - s - kTailWidth + dx, h - s - kTailHeight + dy};
  outline.tip = {right ? 0 : w - s, below ? 0 : h - s};
  // The base sits on the body's edge row nearest the tip: its first row when
  // below the pointer, its last row when above.
  const int baseY = below ? kTailHeight : outline.tip.y - (kTailHeight + 1);
  const int step = right ? 1 : -1;
  outline.base1 = {outline.tip.x + step * 21, baseY};
  outline.base2 = {outline.tip.x + step * 41, baseY};
  return outline;
}

BalloonRect BalloonTextRect(const BalloonOutline& outline) {
  const BalloonRect& body = outline.body;
  return {body.left + kTextMargin, body.top + kTextMargin, body.right - kTextMargin, body.bottom - kTextMargin};
}

}  // namespace platform
