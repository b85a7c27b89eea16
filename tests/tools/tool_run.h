// Runs quillon-tool as a program and collects what it prints on stdout.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace testing_support {

struct ToolRun {
  int exitCode;
  std::string out;
};

// `args` go to the shell as they are; stderr is dropped.
inline ToolRun Tool(const std::string& args) {
  const std::string command = std::string(QUILLON_TOOL) + " " + args + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  std::array<char, 4096> buffer;
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

}  // namespace testing_support
