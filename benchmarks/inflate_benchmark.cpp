// Inflate speed against zlib, and the cost of fetching archive members.
//
//   cmake -S . -B build-bench -G Ninja -DQUILLON_BENCHMARKS=ON
//   ninja -C build-bench inflate_benchmark && build-bench/bin/inflate_benchmark
//
// The deflate streams are made with zlib from fixed pseudo-random data
// (text, a picture-like table and noise, about 4 MB); each benchmark
// decodes all of them once per iteration. At the end the ratio of our time
// to zlib's is printed. The archive benchmark makes a 73-member archive
// with `zip` in a temporary folder.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "archive/inflate.h"
#include "archive/reader.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// One input for both decoders: plain is the expected output and packed is its raw deflate stream,
// so each benchmark can check its own result against plain.
struct Stream {
  std::string name;
  Bytes plain;
  Bytes packed;
};

Bytes TextData(std::size_t size) {
  // The fixed seed gives the same text on every run. Words are appended until at least size bytes
  // exist, and resize then cuts the last word so the length is exactly size.
  std::mt19937 random(11);
  const char* words[] = {"the ",     "hexagram ", "line ",    "changing ", "yin ",   "yang ",
                         "heaven ",  "earth ",    "thunder ", "water\r\n", "wind ",  "fire ",
                         "mountain ", "lake ",    "of ",      "and ",      "is ",    "perseverance "};
  Bytes data;
  while (data.size() < size) {
    const std::string word = words[random() % std::size(words)];
    data.insert(data.end(), word.begin(), word.end());
  }
  data.resize(size);
  return data;
}

// Rows of a 256-colour picture: runs of a few colours with some dither.
Bytes PictureData(std::size_t size) {
  // The generator restarts at seed 12 on every call, so MakeArchive's members of different sizes
  // all begin with the same bytes.
  std::mt19937 random(12);
  Bytes data;
  while (data.size() < size) {
    // Colours run from 0 to 15 and each run is 1 to 40 bytes long. About one byte in nine has its
    // lowest bit flipped, which gives the dither. The last run may overshoot, so resize trims it.
    const std::uint8_t colour = static_cast<std::uint8_t>(random() % 16);
    const std::size_t run = 1 + random() % 40;
    for (std::size_t i = 0; i < run; ++i) data.push_back(random() % 9 == 0 ? colour ^ 1 : colour);
  }
  data.resize(size);
  return data;
}

Bytes NoiseData(std::size_t size) {
  std::mt19937 random(13);
  Bytes data(size);
  // Each byte adds a value from 0 to 63 to one of 0, 64, 128 or 192, so bytes cover 0 to 255.
  for (auto& b : data) b = static_cast<std::uint8_t>(random() % 64 + (random() % 4) * 64);
  return data;
}

Bytes RawDeflate(const Bytes& plain, int level) {
  z_stream z{};
  // A windowBits of -15 makes a raw deflate stream with no zlib header or trailer, matching the
  // -15 passed to inflateInit2 below.
  if (deflateInit2(&z, level, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK) throw std::runtime_error("deflateInit2");
  // deflateBound sizes the output so that a single Z_FINISH call can finish. If the stream is not
  // complete after that call, the function throws rather than loop.
  Bytes packed(deflateBound(&z, plain.size()));
  z.next_in = const_cast<Bytef*>(plain.data());
  z.avail_in = static_cast<uInt>(plain.size());
  z.next_out = packed.data();
  z.avail_out = static_cast<uInt>(packed.size());
  if (deflate(&z, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("deflate");
  // The buffer is cut from the bound down to the bytes actually written.
  packed.resize(z.total_out);
  deflateEnd(&z);
  return packed;
}

const std::vector<Stream>& Streams() {
  // Built once, on the first call. main calls Streams before timing, so making and compressing the
  // 4 MB is in no benchmark's time.
  static const std::vector<Stream> streams = [] {
    std::vector<Stream> s;
    const Bytes text = TextData(2'000'000);
    const Bytes picture = PictureData(1'500'000);
    const Bytes noise = NoiseData(500'000);
    s.push_back({"text level 6", text, RawDeflate(text, 6)});
    s.push_back({"picture level 9", picture, RawDeflate(picture, 9)});
    s.push_back({"noise level 1", noise, RawDeflate(noise, 1)});
    return s;
  }();
  return streams;
}

// 2,000,000 + 1,500,000 + 500,000 = 4,000,000 plain bytes per iteration.
std::size_t TotalPlainBytes() {
  std::size_t total = 0;
  for (const Stream& s : Streams()) total += s.plain.size();
  return total;
}

void OurInflate(benchmark::State& state) {
  Bytes out;
  for (auto _ : state) {
    for (const Stream& s : Streams()) {
      // clear keeps the vector's capacity, so later iterations reuse the same storage.
      out.clear();
      archive::MemoryPieceSource source(s.packed.data(), s.packed.size());
      archive::BitInput input(source);
      // Each stream gets a fresh source, bit input and output, with its plain size as the declared
      // size.
      archive::MemberOutput output(out, s.plain.size());
      archive::Inflate(input, output);
      output.Finish();
      // The comparison runs inside the timed loop, as it does for zlib, so both times include it.
      if (out != s.plain) state.SkipWithError("our inflate decoded wrongly");
      benchmark::DoNotOptimize(out.data());
    }
  }
  // The rate is reported in uncompressed bytes per second: iterations × 4,000,000.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TotalPlainBytes()));
}

void ZlibInflate(benchmark::State& state) {
  Bytes out;
  for (auto _ : state) {
    for (const Stream& s : Streams()) {
      // out is given the exact plain size, so one Z_FINISH call with all input and output
      // available must reach Z_STREAM_END.
      out.resize(s.plain.size());
      z_stream z{};
      inflateInit2(&z, -15);
      z.next_in = const_cast<Bytef*>(s.packed.data());
      z.avail_in = static_cast<uInt>(s.packed.size());
      z.next_out = out.data();
      z.avail_out = static_cast<uInt>(out.size());
      if (inflate(&z, Z_FINISH) != Z_STREAM_END || out != s.plain) state.SkipWithError("zlib failed");
      inflateEnd(&z);
      benchmark::DoNotOptimize(out.data());
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TotalPlainBytes()));
}

BENCHMARK(OurInflate)->Unit(benchmark::kMillisecond);
BENCHMARK(ZlibInflate)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- archive

// 73 members named like the program's pictures, a few KB each.
std::string MakeArchive() {
  // Built once per process. Removing the folder first keeps members from an earlier run out of the
  // archive.
  static const std::string path = [] {
    const auto folder = std::filesystem::temp_directory_path() / "quillon-inflate-benchmark";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::vector<std::string> names{"splash.bmp"};
    // 1 splash + 8 t-names + 64 g-names = 73 members.
    for (int k = 0; k < 8; ++k) names.push_back("t" + std::to_string(k) + ".bmp");
    for (int n = 1; n <= 64; ++n) names.push_back(std::to_string(n) + "g.bmp");
    std::size_t seed = 0;
    for (const std::string& name : names) {
      // Sizes run from 2000 to 10999 bytes: the first is 2000, the second 2000 + 997 = 2997, the
      // third 3994.
      const Bytes bytes = PictureData(2000 + (seed++ * 997) % 9000);
      std::ofstream(folder / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    const std::string archive = (folder / "quillon.bin").string();
    // zip runs in a shell inside the folder. -9 selects its best compression and -X leaves out
    // extra file attributes. A nonzero exit status throws.
    const std::string command = "cd '" + folder.string() + "' && zip -q -9 -X quillon.bin *.bmp";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("zip failed");
    return archive;
  }();
  return path;
}

// The six fetches of a reading window refresh.
void ReadingRefresh(benchmark::State& state) {
  const std::string archive = MakeArchive();
  // Each iteration makes six calls, which the counter below divides by.
  const char* names[] = {"t3.bmp", "t5.bmp", "t0.bmp", "t7.bmp", "23g.bmp", "64g.bmp"};
  std::vector<std::uint8_t> buffer;
  for (auto _ : state) {
    for (const char* name : names) {
      archive::LoadArchiveMember(archive, name, buffer);
      if (buffer.empty()) state.SkipWithError("member missing");
    }
  }
  // kIsRate divides by the elapsed time and kInvert flips the result, so the counter shows seconds
  // per LoadArchiveMember call, which is the time over iterations × 6.
  state.counters["per call"] = benchmark::Counter(static_cast<double>(state.iterations()) * 6,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(ReadingRefresh)->Unit(benchmark::kMicrosecond);

// Remembers each benchmark's time so that the ratio can be printed.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Times are stored by benchmark name before the console output is passed on. A later run with
  // the same name replaces the earlier one.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      realTimes_[run.benchmark_name()] = run.GetAdjustedRealTime();
      cpuTimes_[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    // The ratio is printed only when both inflate benchmarks ran, for example when no filter
    // excluded either. Both use milliseconds, so the units match: 12 ms / 8 ms prints 1.50.
    if (realTimes_.count("OurInflate") && realTimes_.count("ZlibInflate")) {
      std::printf("\nour inflate time / zlib inflate time = %.2f (real), %.2f (CPU)\n",
                  realTimes_["OurInflate"] / realTimes_["ZlibInflate"], cpuTimes_["OurInflate"] / cpuTimes_["ZlibInflate"]);
    }
  }

 private:
  std::map<std::string, double> realTimes_;
  std::map<std::string, double> cpuTimes_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // The static data is made here so that the first benchmark is not charged for it.
  Streams();  // made before any timing starts
  MakeArchive();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
}
