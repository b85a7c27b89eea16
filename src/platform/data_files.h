// Where the programs find the files they read at run time (quillon.bin,
// quillon.hlp, readme.txt): beside the program first, as in a build tree or a
// copied folder, then in the installed data folder ../share/quillon.
#pragma once

#include <string>
#include <vector>

namespace platform {

// The folders searched, in order, for a program at `programPath`.
std::vector<std::string> DataFolders(const std::string& programPath);

// The path of `name` in the first folder that holds it; when none does, the
// path beside the program, so that a message names the usual place.
std::string FindDataFile(const std::string& programPath, const std::string& name);

// True when some data folder holds `name`.
bool DataFileExists(const std::string& programPath, const std::string& name);

// True for an installed program: none of the suite's data files lies beside
// it and the installed data folder exists. Such a program keeps settings and
// journals in the user's folders even where it could write beside itself.
bool IsInstalledProgram(const std::string& programPath);

// The searched folders for a message: "A and B".
std::string SearchedFoldersText(const std::string& programPath);

}  // namespace platform
