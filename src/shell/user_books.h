// The e-book shelf's rules that need no window: the five user-defined
// e-books as the settings file keeps them, their default titles, and how a
// path is launched.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "settings/ini_file.h"

namespace shell {

inline constexpr int kUserBookCount = 5;

// One user-defined e-book; an empty path is an unused slot.
struct CustomBook {
  std::string path;
  std::string title;
};
using CustomBooks = std::array<CustomBook, kUserBookCount>;

// Keys of slot n (1..5) in the section "User-defined e-books".
std::string UserBookKey(int slot);
std::string UserTitleKey(int slot);
// "Custom book 3".
std::string DefaultBookTitle(int slot);

// Every slot, each path and title empty when its key is absent.
CustomBooks ReadCustomBooks(const settings::ProfileFile& profile);
// Both keys of the slot; false when the settings file could not be written.
bool WriteCustomBook(settings::ProfileFile& profile, int slot, const CustomBook& book);
bool WriteCustomBookPath(settings::ProfileFile& profile, int slot, const std::string& path);
// Deletes both keys of the slot.
bool RemoveCustomBook(settings::ProfileFile& profile, int slot);

enum class LaunchKind { Nothing, Program, Document };

// An empty path launches nothing. A path with ".EXE" anywhere in it, in any
// case, is started as a program, and so is one that names an executable file
// (`executableFile`, which the caller finds out: where programs carry no
// extension that is how one is known). Every other path is a document,
// opened with the desktop's default application for its type.
LaunchKind ChooseLaunch(std::string_view path, bool executableFile);

}  // namespace shell
