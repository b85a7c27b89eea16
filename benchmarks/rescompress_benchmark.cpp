// Throughput of the resource coders on 400 KB of text (bytes of the
// uncompressed text per second), with zlib at its default level as a yardstick.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <string_view>
#include <vector>

#include "cookie/res_compress.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Sentences of a small vocabulary, like the interpretation paragraphs.
const Bytes& SampleText() {
  // Built once and shared by every benchmark, so all coders see identical text.
  static const Bytes text = [] {
    static constexpr std::string_view kWords[] = {
        "the",  "lake",   "thunder", "mountain", "wind",   "water",   "heaven",  "earth",  "small",
        "great", "gains", "patience", "friend",  "return", "journey", "advice",  "health", "business",
        "love",  "over",  "under",    "moving",  "still",  "fortune", "careful", "steady", "of"};
    Bytes out;
    std::uint32_t state = 12345;
    while (out.size() < 400 * 1024) {
      // A linear congruential step; uint32 wraparound gives the modulo 2^32.
      state = state * 134775813U + 1U;
      // Multiply-shift maps the 32-bit state onto 0 to 26 by its high bits. For example, state
      // 2^31 picks index 27 × 2^31 >> 32 = 13.
      const std::string_view word = kWords[(std::uint64_t{state} * std::size(kWords)) >> 32];
      out.insert(out.end(), word.begin(), word.end());
      // A sentence ends when bits 8 to 11 of the state are zero, about one word in sixteen.
      // Otherwise a comma follows when bits 12 to 14 are zero. The loop stops once the text
      // reaches 400 KB, so the text runs slightly past 409,600 bytes and is not trimmed.
      const char* end = (state & 0xF00) == 0 ? ".\r\n" : (state & 0x7000) == 0 ? ", " : " ";
      out.insert(out.end(), end, end + std::char_traits<char>::length(end));
    }
    return out;
  }();
  return text;
}

void Compress(benchmark::State& state, cookie::CompressionMethod method) {
  const Bytes& text = SampleText();
  // itemSize holds the last iteration's container size, which feeds the ratio counter.
  std::size_t itemSize = 0;
  for (auto _ : state) {
    const Bytes item = cookie::MakeContainer(method, text);
    itemSize = item.size();
    benchmark::DoNotOptimize(item.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  // The ratio counts the whole container, header included, against the uncompressed text.
  state.counters["ratio"] = static_cast<double>(itemSize) / static_cast<double>(text.size());
}

void Expand(benchmark::State& state, cookie::CompressionMethod method) {
  const Bytes& text = SampleText();
  // The container is made once outside the loop, so only ExpandItem is timed.
  const Bytes item = cookie::MakeContainer(method, text);
  for (auto _ : state) {
    const Bytes expanded = cookie::ExpandItem(item);
    benchmark::DoNotOptimize(expanded.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_LzhCompress(benchmark::State& state) { Compress(state, cookie::CompressionMethod::Lzh); }
void BM_LzhExpand(benchmark::State& state) { Expand(state, cookie::CompressionMethod::Lzh); }
void BM_RleCompress(benchmark::State& state) { Compress(state, cookie::CompressionMethod::Rle); }
void BM_RleExpand(benchmark::State& state) { Expand(state, cookie::CompressionMethod::Rle); }

void BM_ZlibCompress(benchmark::State& state) {
  const Bytes& text = SampleText();
  Bytes out(compressBound(text.size()));
  uLongf size = 0;
  for (auto _ : state) {
    // compress writes the produced length into size, so size must be reset to the buffer's
    // capacity before each call.
    size = out.size();
    compress(out.data(), &size, text.data(), text.size());
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  // compress uses zlib's default level and writes a zlib-format stream, whose header and checksum
  // are counted in this ratio.
  state.counters["ratio"] = static_cast<double>(size) / static_cast<double>(text.size());
}

void BM_ZlibExpand(benchmark::State& state) {
  const Bytes& text = SampleText();
  Bytes packed(compressBound(text.size()));
  // The text is compressed once before timing; only uncompress is measured.
  uLongf packedSize = packed.size();
  compress(packed.data(), &packedSize, text.data(), text.size());
  Bytes out(text.size());
  for (auto _ : state) {
    // As with compress, uncompress overwrites size with the produced length, so it is reset each
    // iteration.
    uLongf size = out.size();
    uncompress(out.data(), &size, packed.data(), packedSize);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

BENCHMARK(BM_LzhCompress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LzhExpand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RleCompress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RleExpand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibCompress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibExpand)->Unit(benchmark::kMillisecond);

}  // namespace

// Defines main, which runs the six benchmarks with the console reporter.
BENCHMARK_MAIN();
