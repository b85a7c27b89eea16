// Build-time tool: writes the hexagram and line topics of the help file.
//
//   help-topics [--partial] SOURCE_DIR OUTPUT_DIR
//
// Reads SOURCE_DIR/01.txt .. 64.txt (one file per hexagram, by King Wen
// number) and writes into OUTPUT_DIR the 64 hexagram topics and their 384
// line topics. Every text must be there and well formed; the tool names the
// file and line of the first fault in each file and writes nothing when any
// is found. It never replaces a file already in OUTPUT_DIR, so a hand-written
// topic with a generated topic's number is caught. --partial skips missing
// texts, for trying out the texts written so far; the build never uses it.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "help-topics/hexagram_source.h"
#include "help-topics/topic_pages.h"
#include "hexagram/tables.h"
#include "quillon_strings.h"
#include "help/help_links.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage = "usage: help-topics [--partial] SOURCE_DIR OUTPUT_DIR\n";

std::string SourceName(int kingWen) {
  return (kingWen < 10 ? "0" : "") + std::to_string(kingWen) + ".txt";
}

bool ReadFile(const fs::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  text = bytes.str();
  return !in.bad();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  bool partial = false;
  if (!arguments.empty() && arguments.front() == "--partial") {
    partial = true;
    arguments.erase(arguments.begin());
  }
  if (arguments.size() != 2) {
    std::cerr << kUsage;
    return 2;
  }
  const fs::path sourceDir = arguments[0];
  const fs::path outputDir = arguments[1];

  // All texts are read and checked before anything is written.
  std::map<int, help_topics::HexagramText> texts;  // by King Wen number
  std::vector<std::string> faults;
  for (int kingWen = 1; kingWen <= hexagram::kHexagramCount; ++kingWen) {
    const fs::path path = sourceDir / SourceName(kingWen);
    std::error_code error;
    if (!fs::exists(path, error)) {
      if (!partial) faults.push_back(path.string() + ": missing; the text of hexagram " + std::to_string(kingWen) +
                                     " must be there");
      continue;
    }
    std::string bytes;
    if (!ReadFile(path, bytes)) {
      faults.push_back(path.string() + ": cannot be read");
      continue;
    }
    auto parsed = help_topics::ParseHexagramSource(bytes, path.string());
    if (const auto* fault = std::get_if<help_topics::SourceError>(&parsed)) {
      faults.push_back(fault->Text());
      continue;
    }
    texts.emplace(kingWen, std::move(std::get<help_topics::HexagramText>(parsed)));
  }
  if (!faults.empty()) {
    for (const auto& fault : faults) std::cerr << "help-topics: " << fault << "\n";
    return 1;
  }

  std::map<int, std::string> topics;  // by context number
  try {
    for (const auto& [kingWen, text] : texts) {
      const int internal = hexagram::InternalFromKingWen(kingWen);
      topics[help::PictogramTopic(internal)] = help_topics::HexagramTopicHtml(internal, text, QuillonStrings());
      for (int line = 1; line <= 6; ++line)
        topics[help::LineTopic(internal, line)] =
            help_topics::LineTopicHtml(internal, line, text, QuillonStrings());
    }
  } catch (const std::invalid_argument& error) {
    std::cerr << "help-topics: " << error.what() << "\n";
    return 1;
  }

  std::error_code error;
  fs::create_directories(outputDir, error);
  for (const auto& [context, html] : topics) {
    const fs::path path = outputDir / (std::to_string(context) + ".htm");
    if (fs::exists(path, error)) {
      std::cerr << "help-topics: " << path.string()
                << " exists already: a hand-written topic has the number of a generated one\n";
      return 1;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << html;
    if (!out.flush()) {
      std::cerr << "help-topics: " << path.string() << ": cannot be written\n";
      return 1;
    }
  }
  if (partial)
    std::cerr << "help-topics: " << texts.size() << " of " << hexagram::kHexagramCount
              << " hexagram texts found; topics written for those only\n";
  return 0;
}
