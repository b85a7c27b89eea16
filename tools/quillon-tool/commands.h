// Subcommands of quillon-tool. Each takes the arguments after its name and
// returns the process exit code: 0 success, 1 failure, 2 bad usage.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using Arguments = std::vector<std::string>;

int RunCastCommand(const Arguments& args);
int RunCookieCommand(const Arguments& args);
int RunArchiveCommand(const Arguments& args);
int RunCompressCommand(const Arguments& args);
int RunExpandCommand(const Arguments& args);

// Prints "quillon-tool: <message>" and the usage line to stderr; returns 2.
int UsageError(const std::string& message);

// A seed given on the command line: decimal, 0..4294967295.
std::optional<std::uint32_t> ParseSeed(const std::string& text);
// The program's CR LF texts with LF line ends, for scripts.
std::string WithLfLineEnds(const std::string& text);
