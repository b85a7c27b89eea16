/*
 * Checks KeepTitleBarOnScreen. It takes a wanted top-left corner, a frame width, a title-bar
 * height and the screen areas, and returns a corner at which the title bar shows whole. A corner
 * that already works is kept. Otherwise it moves onto the nearer screen, and with no screens the
 * wanted corner comes back unchanged.
 */
#include "platform/screen_fit.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

// A 128-pixel frame with a 20-pixel title bar; expected corners worked out by hand.
struct FitCase {
  const char* what;
  Corner wanted;
  std::vector<Area> screens;
  Corner expected;
};

// Areas are left, top, width and height. Past the right edge gives 1280 - 128 = 1152, and below
// the bottom gives 1024 - 20 = 1004.
const Area kMain{0, 0, 1280, 1024};
// This screen starts where the main one ends and is only 768 high, so the fit there gives 768 - 20
// = 748.
const Area kRight{1280, 0, 1024, 768};

TEST(ScreenFitTest, MovesOnlyATitleBarThatNoScreenShowsWhole) {
  const FitCase cases[] = {
      {"inside", {10, 10}, {kMain}, {10, 10}},
      {"body below the screen's edge stays", {10, 1000}, {kMain}, {10, 1000}},
      {"crept off the left edge", {-70, 6}, {kMain}, {0, 6}},
      {"above the top", {300, -30}, {kMain}, {300, 0}},
      {"past the right edge", {1200, 50}, {kMain}, {1152, 50}},
      {"below the bottom", {50, 2000}, {kMain}, {50, 1004}},
      {"whole on the second screen", {1500, 700}, {kMain, kRight}, {1500, 700}},
      {"straddling two screens goes to the nearer", {1200, 100}, {kMain, kRight}, {1152, 100}},
      {"below the shorter screen", {1600, 900}, {kMain, kRight}, {1600, 748}},
      {"no screens known", {-500, -500}, {}, {-500, -500}},
  };
  for (const FitCase& c : cases) {
    EXPECT_EQ(KeepTitleBarOnScreen(c.wanted, 128, 20, c.screens), c.expected) << c.what;
  }
}

TEST(ScreenFitTest, AFrameWiderThanTheScreenKeepsItsLeftEndVisible) {
  const Area narrow{0, 0, 100, 400};
  // The frame is wider than the screen, so keeping its left end wins: a corner off the left edge
  // and one inside the screen both land at x = 0.
  EXPECT_EQ(KeepTitleBarOnScreen({-40, 10}, 300, 20, std::vector{narrow}), (Corner{0, 10}));
  EXPECT_EQ(KeepTitleBarOnScreen({50, 10}, 300, 20, std::vector{narrow}), (Corner{0, 10}));
}

}  // namespace
}  // namespace platform
