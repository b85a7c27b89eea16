/*
 * Maps the five user book slots to settings keys and decides how a path is launched. Slot n uses
 * the keys UserBook<n> and UserTitle<n> in the books section. Reading fills an array indexed by
 * slot minus one. Writing and removing touch both keys and succeed only when both do.
 */
#include "shell/user_books.h"

#include <algorithm>
#include <cctype>

#include "settings/settings.h"

namespace shell {

// Slot 3 gives "UserBook3"; any int is accepted as it is.
std::string UserBookKey(int slot) { return "UserBook" + std::to_string(slot); }

std::string UserTitleKey(int slot) { return "UserTitle" + std::to_string(slot); }

std::string DefaultBookTitle(int slot) { return "Custom book " + std::to_string(slot); }

CustomBooks ReadCustomBooks(const settings::ProfileFile& profile) {
  CustomBooks books;
  for (int slot = 1; slot <= kUserBookCount; ++slot) {
    books[slot - 1] = {profile.ReadString(settings::kBooksSection, UserBookKey(slot)),
                       profile.ReadString(settings::kBooksSection, UserTitleKey(slot))};
  }
  return books;
}

bool WriteCustomBook(settings::ProfileFile& profile, int slot, const CustomBook& book) {
  // The path is written first and its result kept, so the title is still written when the path
  // write fails; true only when both succeed.
  const bool pathWritten = WriteCustomBookPath(profile, slot, book.path);
  return profile.WriteString(settings::kBooksSection, UserTitleKey(slot), book.title) && pathWritten;
}

bool WriteCustomBookPath(settings::ProfileFile& profile, int slot, const std::string& path) {
  return profile.WriteString(settings::kBooksSection, UserBookKey(slot), path);
}

bool RemoveCustomBook(settings::ProfileFile& profile, int slot) {
  // Both deletions always run; the call returns true only when both succeed.
  const bool pathDeleted = profile.DeleteKey(settings::kBooksSection, UserBookKey(slot));
  return profile.DeleteKey(settings::kBooksSection, UserTitleKey(slot)) && pathDeleted;
}

LaunchKind ChooseLaunch(std::string_view path, bool executableFile) {
  if (path.empty()) return LaunchKind::Nothing;
  // An upper-cased copy, so ".exe" and ".Exe" both match: "C:/Tools/app.exe" becomes
  // "C:/TOOLS/APP.EXE" and launches as a Program.
  std::string upper(path);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (upper.find(".EXE") != std::string::npos || executableFile) return LaunchKind::Program;
  return LaunchKind::Document;
}

}  // namespace shell
