// Draws every picture the two programs ship and writes them into the
// repository given as the only argument.
#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "artwork.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: artwork <repository directory>\n");
    return 2;
  }
  const std::filesystem::path repository(argv[1]);
  if (!std::filesystem::is_directory(repository / "resources")) {
    std::fprintf(stderr, "artwork: %s is not the repository's top directory\n", argv[1]);
    return 2;
  }
  // Fonts need a GUI application object; no window is ever shown, so no
  // display is needed either.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  try {
    artwork::Output output(repository);
    artwork::MakeArchivePictures(output);
    artwork::MakeIcons(output);
    artwork::MakeButtonGlyphs(output);
    artwork::MakeCookieBitmaps(output);
    artwork::WriteReadme(output);
    std::printf("artwork: wrote %zu pictures\n", output.Records().size());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "artwork: %s\n", error.what());
    return 1;
  }
  return 0;
}
