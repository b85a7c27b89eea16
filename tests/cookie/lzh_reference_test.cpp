// The LZH stream checked against independent coders of the same format: LHA
// archives of method "-lh1-" carry it unchanged (4 KB window, adaptive
// Huffman coding, spaces before position 4036). Our payloads are wrapped as
// level-0 entries and extracted by Debian's lhasa; fixtures made by another
// encoder (see data/MakeLh1.java) are expanded by ours.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "cookie/lzh.h"
#include "cookie/res_compress.h"
#include "sample_data.h"

namespace {

using namespace cookie;
using Bytes = std::vector<std::uint8_t>;

std::uint16_t Crc16(const Bytes& data) {
  std::uint16_t crc = 0;
  for (const std::uint8_t byte : data) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001) : crc >> 1;
  }
  return crc;
}

void AppendLittleEndian(Bytes& out, std::uint32_t value, int bytes) {
  for (int k = 0; k < bytes; ++k) out.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
}

std::uint32_t ReadLittleEndian(const Bytes& in, std::size_t offset, int bytes) {
  std::uint32_t value = 0;
  for (int k = bytes - 1; k >= 0; --k) value = value << 8 | in.at(offset + static_cast<std::size_t>(k));
  return value;
}

// An archive with one level-0 "-lh1-" entry, then the end mark.
Bytes Level0Archive(const Bytes& payload, const Bytes& original) {
  const std::string name = "sample";
  Bytes header{'-', 'l', 'h', '1', '-'};
  AppendLittleEndian(header, static_cast<std::uint32_t>(payload.size()), 4);
  AppendLittleEndian(header, static_cast<std::uint32_t>(original.size()), 4);
  AppendLittleEndian(header, 0x3C210000, 4);  // MS-DOS time stamp: 2010-01-01 00:00
  header.push_back(0x20);                     // attribute: archive
  header.push_back(0);                        // level
  header.push_back(static_cast<std::uint8_t>(name.size()));
  header.insert(header.end(), name.begin(), name.end());
  AppendLittleEndian(header, Crc16(original), 2);

  std::uint8_t sum = 0;
  for (const std::uint8_t byte : header) sum = static_cast<std::uint8_t>(sum + byte);
  Bytes archive;
  archive.reserve(2 + header.size() + payload.size() + 1);
  archive.push_back(static_cast<std::uint8_t>(header.size()));
  archive.push_back(sum);
  archive.insert(archive.end(), header.begin(), header.end());
  archive.insert(archive.end(), payload.begin(), payload.end());
  archive.push_back(0);
  return archive;
}

// What lhasa prints for the archive's entry; empty when it fails.
Bytes ExtractWithLha(const Bytes& archive) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("rescompress-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                     std::to_string(archive.size()) + ".lzh");
  {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(archive.data()), static_cast<std::streamsize>(archive.size()));
  }
  Bytes printed;
  const std::string command = "lha -pq '" + path.string() + "'";
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[8192];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) printed.insert(printed.end(), buffer, buffer + n);
    const int status = pclose(pipe);
    EXPECT_EQ(status, 0) << command;
  }
  std::filesystem::remove(path);
  return printed;
}

TEST(LzhReferenceTest, LhasaExtractsOurStreams) {
  std::string text;
  for (int k = 0; k < 300; ++k) text += "Thunder over the lake; the small gains patience.\r\n";
  const Bytes inputs[] = {
      Bytes(cookie_test::kShortText.begin(), cookie_test::kShortText.end()),
      {'x'},
      Bytes(text.begin(), text.end()),
      Bytes(5000, 0x94),
      cookie_test::MixedSample(190000, 8),  // about 35,000 symbols: the tree is rebuilt
      cookie_test::MixedSample(600000, 9),  // rebuilt several times
  };
  for (const Bytes& input : inputs) {
    SCOPED_TRACE(testing::Message() << input.size() << " bytes");
    const Bytes printed = ExtractWithLha(Level0Archive(LzhCompress(input), input));
    EXPECT_TRUE(printed == input) << "lhasa printed " << printed.size() << " bytes";
  }
}

Bytes ReadFile(const std::string& name) {
  std::ifstream in(std::string(QUILLON_SOURCE_DIR) + "/tests/cookie/data/" + name, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(LzhReferenceTest, OurExpanderReadsStreamsOfAnotherEncoder) {
  struct Case {
    std::string fixture;
    Bytes original;
  };
  const Case cases[] = {
      {"lh1_short.lzh", Bytes(cookie_test::kShortText.begin(), cookie_test::kShortText.end())},
      {"lh1_long.lzh", cookie_test::MixedSample(190000, 7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    const Bytes archive = ReadFile(c.fixture);
    ASSERT_GT(archive.size(), 24U);
    const std::size_t payloadStart = archive[0] + 2U;
    ASSERT_EQ(std::string(archive.begin() + 2, archive.begin() + 7), "-lh1-");
    ASSERT_EQ(ReadLittleEndian(archive, 11, 4), c.original.size());
    // The fixture was made from this very input.
    ASSERT_EQ(ReadLittleEndian(archive, payloadStart - 2, 2), Crc16(c.original));
    const Bytes payload(archive.begin() + static_cast<std::ptrdiff_t>(payloadStart),
                        archive.begin() + static_cast<std::ptrdiff_t>(payloadStart + ReadLittleEndian(archive, 7, 4)));

    // Our own container around the foreign payload.
    Bytes item = MakeContainer(CompressionMethod::Non, c.original);
    item.resize(kContainerHeaderSize);
    std::copy_n("LZH", 3, item.begin() + 5);
    item.insert(item.end(), payload.begin(), payload.end());
    EXPECT_TRUE(ExpandItem(item) == c.original);
  }
}

}  // namespace
