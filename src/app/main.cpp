// quillon program entry. The launcher and reading window are not part of
// this build yet; say so plainly instead of opening an empty window.
#include <cstdio>

int main() {
  std::fprintf(stderr, "quillon: the launcher window is not built into this version yet.\n");
  return 1;
}
