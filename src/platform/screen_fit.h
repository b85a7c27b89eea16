// Keeping a window's title bar where the user can reach it.
#pragma once

#include <span>

namespace platform {

struct Area {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct Corner {
  int left = 0;
  int top = 0;
  friend bool operator==(Corner, Corner) = default;
};

// Where the frame of a window `frameWidth` wide, with a title bar
// `titleHeight` tall, goes when asked for `wanted`: unchanged when its title
// bar lies whole on one of the screens; otherwise moved the least distance
// that puts it whole on one. With no screens known, `wanted` stands.
Corner KeepTitleBarOnScreen(Corner wanted, int frameWidth, int titleHeight, std::span<const Area> screens);

}  // namespace platform
