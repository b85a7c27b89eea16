// The measures of a speech-balloon hint, in whole pixels: how wide its text may
// be, the window's size around the text, where the window goes beside the
// pointer (turned around near the screen's edges), and the outline of the
// body and its tail. Drawing and text measuring are the window's business.
#pragma once

namespace platform {

// The side of the pointer the balloon is on; bit 1 means below the pointer,
// bit 0 to the right of it.
enum class BalloonPosition { bpAboveLeft = 0, bpAboveRight = 1, bpBelowLeft = 2, bpBelowRight = 3 };

enum class BalloonShape { bsRoundRect, bsRectangle };

struct BalloonPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(BalloonPoint, BalloonPoint) = default;
};

struct BalloonSize {
  int width = 0;
  int height = 0;
  friend bool operator==(BalloonSize, BalloonSize) = default;
};

// Left and top inside, right and bottom just outside.
struct BalloonRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  friend bool operator==(BalloonRect, BalloonRect) = default;
};

inline constexpr int kBalloonMinWidth = 59;
// Width and height of the ellipse that rounds each corner of the body.
inline constexpr int kBalloonCornerDiameter = 18;
inline constexpr int kBalloonMaxShadowDepth = 16;

// What the maximum-width setting keeps of `value`: at most the screen width.
int StoredBalloonMaxWidth(int value, int screenWidth);
// The widest a balloon may be: the setting itself when 0 or more, otherwise the
// screen width divided by the setting's magnitude.
int EffectiveBalloonMaxWidth(int maxWidth, int screenWidth);

// The width the text is laid out in with the pointer at screen column
// `pointerX`: the effective maximum width or the wider side of the pointer,
// whichever is less, minus the room for margins, tail and shadow; at least 1.
int BalloonTextWidthLimit(int pointerX, const BalloonRect& screen, int effectiveMaxWidth, int shadowDepth);

// The window around text laid out to `text`.
BalloonSize BalloonWindowSize(BalloonSize text, int shadowDepth);

// The window's top-left corner when it is on the `side` of the pointer.
BalloonPoint BalloonTopLeft(BalloonPosition side, BalloonPoint pointer, BalloonSize window);

struct BalloonPlacement {
  BalloonPoint topLeft;
  BalloonPosition direction = BalloonPosition::bpAboveRight;  // where the tail points from
  friend bool operator==(BalloonPlacement, BalloonPlacement) = default;
};

// The preferred side, turned above or below and left or right where the window
// would leave the screen on that side.
BalloonPlacement PlaceBalloon(BalloonPosition preferred, BalloonPoint pointer, BalloonSize window,
                              const BalloonRect& screen);

// Body and tail inside a window of the given size; the shadow is the same
// outline moved right and down by the shadow depth.
struct BalloonOutline {
  BalloonRect body;
  BalloonPoint tip;
  BalloonPoint base1;  // where the tail meets the body, near the tip's side
  BalloonPoint base2;
  friend bool operator==(const BalloonOutline&, const BalloonOutline&) = default;
};

BalloonOutline BalloonOutlineOf(BalloonSize window, int shadowDepth, BalloonPosition direction);

// Where the text goes: the body less a margin of 9 on every side.
BalloonRect BalloonTextRect(const BalloonOutline& outline);

// The shaded shadow's pattern: black where x + y is even.
inline bool BalloonShadePixel(int x, int y) { return (x + y) % 2 == 0; }

}  // namespace platform
