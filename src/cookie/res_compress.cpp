/*
 * Expands SPIS items and builds them. Expand checks the size, signature, header and lock, then
 * either copies a stored payload or streams it through PayloadReader into RleExpand or LzhExpand
 * via ExpandedWriter. The writer sums every byte, and the sum is compared with the header once the
 * last flush is done. The TimeSlice is given up at each buffer refill, copy step and flush.
 * MakeContainer writes the same 21-byte layout that ParseHeader reads.
 */
#include "cookie/res_compress.h"

#include <array>
#include <cstring>
#include <limits>
#include <numeric>
#include <optional>
#include <string_view>

#include "cookie/lzh.h"
#include "cookie/res_compress_io.h"
#include "cookie/rle.h"

namespace cookie {

namespace {

constexpr std::array<std::uint8_t, 5> kSignature{'S', 'P', 'I', 'S', 0x1A};

// A name's index is its CompressionMethod value; MethodOf and MakeContainer both rely on this
// order.
constexpr std::array<std::string_view, 3> kMethodNames{"NON", "RLE", "LZH"};

// Little-endian: the bytes 10 00 00 00 give 16, and FF FF FF FF gives -1 after the signed cast.
std::int32_t ReadInt32(const std::uint8_t* bytes) {
  const std::uint32_t value = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                              static_cast<std::uint32_t>(bytes[2]) << 16 |
                              static_cast<std::uint32_t>(bytes[3]) << 24;
  return static_cast<std::int32_t>(value);
}

// Least significant byte first, the mirror of ReadInt32.
void AppendInt32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

std::optional<CompressionMethod> MethodOf(const std::uint8_t* letters) {
  // Exactly the three bytes at offset 5, compared case-sensitively.
  const std::string_view name(reinterpret_cast<const char*>(letters), 3);
  for (std::size_t code = 0; code < kMethodNames.size(); ++code) {
    if (name == kMethodNames[code]) return static_cast<CompressionMethod>(code);
  }
  return std::nullopt;
}

// Checks the header in the order the fields matter: archive type, then method.
ContainerHeader ParseHeader(const std::uint8_t* raw) {
  // Layout: signature at 0 to 4, method name at 5 to 7, expanded size at 8 to 11, archive type at
  // 12, checksum at 13 to 16, lock at 17 to 20.
  ContainerHeader header;
  header.archiveType = raw[12];
  if (header.archiveType != 0) throw EInvalidHeaderArchiveType();
  const auto method = MethodOf(raw + 5);
  if (!method) throw EUnrecognizedCompressionMethod();
  header.method = *method;
  header.expandedSize = ReadInt32(raw + 8);
  header.checksum = ReadInt32(raw + 13);
  header.lock = ReadInt32(raw + 17);
  return header;
}

// Reads until `count` bytes or the end of the source; returns how many.
std::size_t ReadFully(ByteSource& source, std::uint8_t* buffer, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const std::size_t n = source.Read(buffer + done, count - done);
    // A read of zero bytes means the source has ended.
    if (n == 0) break;
    done += n;
  }
  return done;
}

// Copies up to `count` bytes unchanged, 8 KB at a time.
void CopyStored(ByteSource& source, ByteSink& destination, std::int64_t count, TimeSlice& timeSlice) {
  std::array<std::uint8_t, kIoBufferSize> buffer;
  while (count > 0) {
    // For 20000 bytes the chunks are 8192, 8192 and 3616.
    const auto wanted = static_cast<std::size_t>(std::min<std::int64_t>(count, buffer.size()));
    const std::size_t n = ReadFully(source, buffer.data(), wanted);
    // A source that runs short ends the copy without an error.
    if (n == 0) return;
    timeSlice.GiveUp();
    destination.Write(buffer.data(), n);
    count -= static_cast<std::int64_t>(n);
  }
}

void ExpandPayload(const ContainerHeader& header, ExpandedWriter& writer, PayloadReader& reader) {
  // The caller handles stored items before this point, so only RLE and LZH arrive here.
  if (header.method == CompressionMethod::Rle) {
    RleExpand(reader, writer, header.expandedSize);
  } else {
    LzhExpand(reader, writer, header.expandedSize);
  }
}

}  // namespace

bool PayloadReader::Refill() {
  if (remaining_ == 0) return false;
  // With 20000 bytes left, 8192 are asked for and 11808 remain afterwards.
  const auto wanted = static_cast<std::size_t>(std::min<std::int64_t>(remaining_, buffer_.size()));
  end_ = ReadFully(source_, buffer_.data(), wanted);
  next_ = 0;
  // A source shorter than it claimed ends the payload there.
  remaining_ = end_ == 0 ? 0 : remaining_ - static_cast<std::int64_t>(end_);
  timeSlice_.GiveUp();
  return end_ > 0;
}

void ExpandedWriter::Flush() {
  // An empty buffer neither writes nor gives up the slice.
  if (used_ == 0) return;
  sink_.Write(buffer_.data(), used_);
  used_ = 0;
  timeSlice_.GiveUp();
}

void TResCompress::Expand(ByteSink& destination, ByteSource& source) {
  TimeSlice keepRunning;
  // Without a supplied TimeSlice, a local one whose GiveUp does nothing stands in.
  TimeSlice& timeSlice = timeSlice_ != nullptr ? *timeSlice_ : keepRunning;

  const std::int64_t start = source.Position();
  const std::int64_t available = source.Size() - start;
  // An input of exactly 21 bytes or fewer is never parsed as a header.
  if (available <= static_cast<std::int64_t>(kContainerHeaderSize)) {
    CopyStored(source, destination, available, timeSlice);
    return;
  }
  std::array<std::uint8_t, kContainerHeaderSize> raw{};
  const std::size_t got = ReadFully(source, raw.data(), raw.size());
  if (got < raw.size() || !std::equal(kSignature.begin(), kSignature.end(), raw.begin())) {
    // Data without the header is taken as stored.
    source.Seek(start);
    // The seek back to the start puts the bytes read as a would-be header back into the stored
    // copy.
    CopyStored(source, destination, available, timeSlice);
    return;
  }

  // ParseHeader may throw here, before anything is written.
  const ContainerHeader header = ParseHeader(raw.data());
  // The payload runs to the end of the source, and expandedSize limits the output.
  const std::int64_t payloadLength = available - static_cast<std::int64_t>(kContainerHeaderSize);
  // A zero or negative claimed size reserves nothing.
  destination.ExpectSize(header.expandedSize > 0 ? static_cast<std::size_t>(header.expandedSize) : 0);
  const bool locked = header.lock > 0;
  // A locked item with a zero Key is refused before any payload is read.
  if (locked && Key == 0) throw EInvalidKey();

  if (header.method == CompressionMethod::Non) {
    // A stored payload bypasses the writer, so no sum is formed or compared for it.
    CopyStored(source, destination, payloadLength, timeSlice);
    return;
  }
  PayloadReader reader(source, payloadLength, timeSlice);
  ExpandedWriter writer(destination, timeSlice);
  try {
    ExpandPayload(header, writer, reader);
  } catch (...) {
    writer.Flush();  // the destination keeps what was expanded so far
    throw;
  }
  writer.Flush();
  // The signed field is compared as unsigned, so sums at or above 2^31 still match. A mismatch on
  // a locked item is reported as a bad key.
  if (writer.Sum() != static_cast<std::uint32_t>(header.checksum)) {
    if (locked) throw EInvalidKey();
    throw EBadChecksum();
  }
}

std::uint32_t ByteSum(std::span<const std::uint8_t> data) {
  // The uint32_t start value makes the sum wrap modulo 2^32; for example, bytes FF and 02 give
  // 0x101.
  return std::accumulate(data.begin(), data.end(), std::uint32_t{0});
}

std::vector<std::uint8_t> MakeContainer(CompressionMethod method, std::span<const std::uint8_t> data) {
  if (data.empty()) return {};
  // The header stores the expanded size in a signed 32-bit field.
  if (data.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw std::length_error("an item holds at most 2 GB");
  }
  std::vector<std::uint8_t> payload;
  switch (method) {
    case CompressionMethod::Non:
      payload.assign(data.begin(), data.end());
      break;
    case CompressionMethod::Rle:
      payload = RleCompress(data);
      break;
    case CompressionMethod::Lzh:
      payload = LzhCompress(data);
      break;
  }
  // Signature (5) + name (3) + size (4) + type (1) + sum (4) + lock (4) makes 21 bytes.
  std::vector<std::uint8_t> item(kSignature.begin(), kSignature.end());
  const std::string_view name = kMethodNames[static_cast<std::size_t>(method)];
  item.insert(item.end(), name.begin(), name.end());
  AppendInt32(item, static_cast<std::uint32_t>(data.size()));
  item.push_back(0);  // one item
  AppendInt32(item, ByteSum(data));
  AppendInt32(item, 0);  // not locked
  item.insert(item.end(), payload.begin(), payload.end());
  return item;
}

std::vector<std::uint8_t> MakeSmallestContainer(std::span<const std::uint8_t> data) {
  // Both compressors always run over the whole data.
  auto lzh = MakeContainer(CompressionMethod::Lzh, data);
  auto rle = MakeContainer(CompressionMethod::Rle, data);
  return rle.size() < lzh.size() ? rle : lzh;
}

std::vector<std::uint8_t> ExpandItem(std::span<const std::uint8_t> item) {
  // A default TResCompress has Key 0 and no time slice, and its errors propagate. An empty item
  // gives an empty result.
  SpanSource source(item);
  MemoryStream destination;
  TResCompress().Expand(destination, source);
  return destination.TakeBytes();
}

}  // namespace cookie
