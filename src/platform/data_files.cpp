/*
 * Finds the suite's run-time data files by checking an ordered pair of folders built from the
 * program's own path: the program's folder, then a share folder one level up. Lookup, the
 * existence check, the installed-program test and the folder text for messages all get that pair
 * from DataFolders, so they agree on its order.
 */
#include "platform/data_files.h"

#include <filesystem>

namespace platform {
namespace fs = std::filesystem;
namespace {

// Any error, such as a missing path or a denied permission, reads as not a file.
bool IsFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

}  // namespace

std::vector<std::string> DataFolders(const std::string& programPath) {
  const fs::path programDir = fs::path(programPath).parent_path();
  // lexically_normal folds the ".." as text without touching the disk, so the folder need not
  // exist.
  const fs::path installed = (programDir / ".." / "share" / "quillon").lexically_normal();
  return {programDir.string(), installed.string()};
}

std::string FindDataFile(const std::string& programPath, const std::string& name) {
  const auto folders = DataFolders(programPath);
  for (const auto& folder : folders) {
    const fs::path candidate = fs::path(folder) / name;
    if (IsFile(candidate)) return candidate.string();
  }
  return (fs::path(folders.front()) / name).string();
}

bool DataFileExists(const std::string& programPath, const std::string& name) {
  return IsFile(FindDataFile(programPath, name));
}

bool IsInstalledProgram(const std::string& programPath) {
  const auto folders = DataFolders(programPath);
  for (const char* name : {"quillon.bin", "quillon.hlp", "readme.txt"})
    if (IsFile(fs::path(folders[0]) / name)) return false;
  std::error_code error;
  // With no data file beside it, a program counts as installed only if the share folder exists.
  return fs::is_directory(folders[1], error);
}

std::string SearchedFoldersText(const std::string& programPath) {
  const auto folders = DataFolders(programPath);
  // DataFolders always returns two entries, so indexes 0 and 1 are valid.
  return folders[0] + " and " + folders[1];
}

}  // namespace platform
