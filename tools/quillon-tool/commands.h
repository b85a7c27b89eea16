// Subcommands of quillon-tool. Each takes the arguments after its name and
// returns the process exit code: 0 success, 1 failure, 2 bad usage.
#pragma once

#include <string>
#include <vector>

using Arguments = std::vector<std::string>;

int RunCastCommand(const Arguments& args);
int RunArchiveCommand(const Arguments& args);
int RunCompressCommand(const Arguments& args);
int RunExpandCommand(const Arguments& args);

// Prints "quillon-tool: <message>" and the usage line to stderr; returns 2.
int UsageError(const std::string& message);
