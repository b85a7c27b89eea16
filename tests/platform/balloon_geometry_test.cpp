// Sizes, places and outlines of balloon hints, worked out by hand.
#include <gtest/gtest.h>

#include "platform/balloon_geometry.h"

namespace platform {
namespace {

using enum BalloonPosition;

constexpr BalloonRect kScreen{0, 0, 1024, 768};

TEST(BalloonGeometryTest, MaximumWidthComesFromTheScreenWhenNegative) {
  struct Case {
    int setting, screenWidth, effective;
  };
  for (const Case& c : {Case{-3, 1024, 341}, Case{-4, 1024, 256}, Case{-3, 640, 213}, Case{200, 1024, 200},
                        Case{0, 1024, 0}}) {
    EXPECT_EQ(EffectiveBalloonMaxWidth(c.setting, c.screenWidth), c.effective) << c.setting << " on " << c.screenWidth;
  }
  EXPECT_EQ(StoredBalloonMaxWidth(5000, 1024), 1024);
  EXPECT_EQ(StoredBalloonMaxWidth(-3, 1024), -3);
}

TEST(BalloonGeometryTest, TextWidthIsTheLesserOfMaximumAndRoomLessTheAllowance) {
  struct Case {
    int pointerX;
    BalloonRect screen;
    int maxWidth, shadow, limit;
  };
  const Case cases[] = {
      {100, kScreen, 341, 8, 300},                 // a third of 1024, less 8 + 33
      {1000, kScreen, 341, 8, 300},                // the room on the left counts too
      {512, kScreen, 1024, 8, 471},                // half the screen either way
      {900, kScreen, 1024, 0, 867},                // the wider side is the left one
      {1100, {1024, 0, 2048, 768}, 1024, 8, 907},  // a second screen: room measured from its edges
      {512, kScreen, 0, 8, 1},                     // nothing left: one word a line
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BalloonTextWidthLimit(c.pointerX, c.screen, c.maxWidth, c.shadow), c.limit) << c.pointerX;
  }
}

TEST(BalloonGeometryTest, WindowSurroundsTheTextAndIsNeverNarrowerThan59) {
  struct Case {
    BalloonSize text;
    int shadow;
    BalloonSize window;
  };
  const Case cases[] = {
      {{10, 13}, 8, {59, 59}},     // one short word
      {{26, 13}, 0, {59, 51}},     // no shadow, still the least width
      {{100, 26}, 0, {133, 64}},   // no shadow: the balloon and its tail allowance only
      {{100, 26}, 8, {141, 72}},
      {{300, 130}, 8, {341, 176}},  // the widest a third of 1024 allows
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BalloonWindowSize(c.text, c.shadow), c.window) << c.text.width << "x" << c.text.height;
  }
}

TEST(BalloonGeometryTest, PlacedOnThePreferredSideOrTurnedAtTheScreenEdges) {
  constexpr BalloonSize kWindow{141, 72};
  struct Case {
    BalloonPosition preferred;
    BalloonPoint pointer;
    BalloonRect screen;
    BalloonPlacement placed;
  };
  const Case cases[] = {
      // Room all around: each side as asked.
      {bpAboveLeft, {500, 400}, kScreen, {{359, 328}, bpAboveLeft}},
      {bpAboveRight, {500, 400}, kScreen, {{500, 328}, bpAboveRight}},
      {bpBelowLeft, {500, 400}, kScreen, {{359, 400}, bpBelowLeft}},
      {bpBelowRight, {500, 400}, kScreen, {{501, 401}, bpBelowRight}},
      // Near the right edge: below and to the left.
      {bpBelowRight, {1000, 400}, kScreen, {{859, 400}, bpBelowLeft}},
      // Touching the right edge is still on the screen; one pixel more is not.
      {bpBelowRight, {882, 400}, kScreen, {{883, 401}, bpBelowRight}},
      {bpBelowRight, {883, 400}, kScreen, {{742, 400}, bpBelowLeft}},
      // Near the bottom-right corner: above and to the left.
      {bpBelowRight, {1000, 740}, kScreen, {{859, 668}, bpAboveLeft}},
      {bpBelowRight, {500, 740}, kScreen, {{500, 668}, bpAboveRight}},
      // Near the top-left corner and the left and top edges.
      {bpAboveLeft, {10, 10}, kScreen, {{11, 11}, bpBelowRight}},
      {bpAboveLeft, {10, 400}, kScreen, {{10, 328}, bpAboveRight}},
      {bpAboveRight, {500, 20}, kScreen, {{501, 21}, bpBelowRight}},
      // A second screen to the right of the first has its own left edge.
      {bpAboveLeft, {1030, 400}, {1024, 0, 2048, 768}, {{1030, 328}, bpAboveRight}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlaceBalloon(c.preferred, c.pointer, kWindow, c.screen), c.placed)
        << static_cast<int>(c.preferred) << " at " << c.pointer.x << "," << c.pointer.y;
  }
}

TEST(BalloonGeometryTest, BodyAndTailFollowTheDirection) {
  // A 141 x 72 window with an 8-pixel shadow: the body is 118 x 45.
  struct Case {
    BalloonPosition direction;
    BalloonOutline outline;
    BalloonRect text;
  };
  const Case cases[] = {
      {bpAboveLeft, {{0, 0, 118, 45}, {133, 64}, {112, 44}, {92, 44}}, {9, 9, 109, 36}},
      {bpAboveRight, {{15, 0, 133, 45}, {0, 64}, {21, 44}, {41, 44}}, {24, 9, 124, 36}},
      {bpBelowLeft, {{0, 19, 118, 64}, {133, 0}, {112, 19}, {92, 19}}, {9, 28, 109, 55}},
      {bpBelowRight, {{15, 19, 133, 64}, {0, 0}, {21, 19}, {41, 19}}, {24, 28, 124, 55}},
  };
  for (const Case& c : cases) {
    const BalloonOutline outline = BalloonOutlineOf({141, 72}, 8, c.direction);
    EXPECT_EQ(outline, c.outline) << static_cast<int>(c.direction);
    EXPECT_EQ(BalloonTextRect(outline), c.text) << static_cast<int>(c.direction);
  }
  // Without a shadow the balloon reaches the window's right and bottom edges.
  const BalloonOutline flat = BalloonOutlineOf({133, 64}, 0, bpAboveLeft);
  EXPECT_EQ(flat.body, (BalloonRect{0, 0, 118, 45}));
  EXPECT_EQ(flat.tip, (BalloonPoint{133, 64}));
}

}  // namespace
}  // namespace platform
