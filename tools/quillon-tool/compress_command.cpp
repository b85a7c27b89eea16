// quillon-tool compress / expand: writes and reads compressed resource items.
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <vector>

#include "commands.h"
#include "cookie/res_compress.h"

namespace {

using cookie::CompressionMethod;

std::optional<CompressionMethod> ParseMethod(const std::string& text) {
  if (text == "non") return CompressionMethod::Non;
  if (text == "rle") return CompressionMethod::Rle;
  if (text == "lzh") return CompressionMethod::Lzh;
  return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out.flush());
}

// Expanded bytes go straight to the file: a header may claim up to 2 GB.
class FileSink final : public cookie::ByteSink {
 public:
  explicit FileSink(std::ofstream& out) : out_(out) {}
  void Write(const std::uint8_t* data, std::size_t count) override {
    out_.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(count));
  }

 private:
  std::ofstream& out_;
};

int Fail(const std::string& message) {
  std::cerr << message << "\n";
  return 1;
}

}  // namespace

int RunCompressCommand(const Arguments& args) {
  if (args.size() != 4 || args[0] != "--method") return UsageError("compress needs --method non|rle|lzh IN OUT");
  const auto method = ParseMethod(args[1]);
  if (!method) return UsageError("unknown method '" + args[1] + "' (non, rle or lzh)");
  const auto data = ReadFile(args[2]);
  if (!data) return Fail("Cannot read " + args[2]);
  try {
    if (!WriteFile(args[3], cookie::MakeContainer(*method, *data))) return Fail("Cannot create file " + args[3]);
  } catch (const std::exception& error) {
    return Fail(error.what());
  }
  return 0;
}

int RunExpandCommand(const Arguments& args) {
  if (args.size() != 2) return UsageError("expand needs IN OUT");
  const auto item = ReadFile(args[0]);
  if (!item) return Fail("Cannot read " + args[0]);
  std::ofstream out(args[1], std::ios::binary | std::ios::trunc);
  if (!out) return Fail("Cannot create file " + args[1]);
  cookie::SpanSource source(*item);
  FileSink sink(out);
  try {
    cookie::TResCompress().Expand(sink, source);
  } catch (const std::exception& error) {
    return Fail(error.what());
  }
  if (!out.flush()) return Fail("Cannot write file " + args[1]);
  return 0;
}
