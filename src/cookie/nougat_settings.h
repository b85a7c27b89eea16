// The companion program's state and settings file: sections, keys and defaults.
#pragma once

#include <string>

namespace cookie {

// The program's state, fixed at start-up and handed to its windows.
struct NougatState {
  std::string programPath;   // full path of the running program; readme.txt lies beside it
  std::string settingsFile;  // nougat.ini
  bool aboutRequest = false; // set by the quick help's "About" button
};

// The program's display name: the caption of its main window.
inline constexpr const char* kApplicationTitle = "nougat";

inline constexpr const char* kWindowPositionSection = "Window Position";
inline constexpr const char* kOptionsSection = "Options";
inline constexpr const char* kCookieTopKey = "CookieTop";
inline constexpr const char* kCookieLeftKey = "CookieLeft";
inline constexpr const char* kNoFontWarningKey = "NoFontWarning";
inline constexpr int kDefaultTop = 30;
inline constexpr int kDefaultLeft = 80;

// Hints appear after 150 ms and stay up to 30 seconds.
inline constexpr int kHintDelayMs = 150;
inline constexpr int kHintVisibleMs = 30000;

// Large fonts: a horizontal logical resolution of 108 pixels per inch or more.
constexpr bool LargeFontsActive(int logicalDpiX) { return logicalDpiX >= 108; }

}  // namespace cookie
