/*
 * Decodes a BMP file held in memory into a picture of opaque 0xFFRRGGBB pixels. ReadBmp drives the
 * work. A ByteReader walks the bytes as little-endian values, ReadHeaders fills a Layout from the
 * file header and one of the two header forms, and ReadColourTable builds the palette. Then either
 * DecodeUncompressed, which uses RowDecoder and its Channel scalers, or DecodeRunLength, which
 * turns the palette indices from RleDecoder into colours, fills image.pixels. Every failure is
 * raised through Fail as a BmpError: data that ends early gets the stream error text, and values
 * the format forbids get the not-valid text.
 */
#include "archive/bmp_reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

namespace archive {
namespace {

// Sets the alpha byte to fully opaque with all colour bits clear; it is also the colour given to a
// palette index past the end of the table.
constexpr std::uint32_t kOpaqueBlack = 0xFF000000u;

// Compression codes of the 40-byte information header.
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
constexpr std::uint32_t kBitFields = 3;

// The header size field read after the 14-byte file header picks the form: 12 selects the core
// header and 40 the information header; any other size is refused.
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::size_t kFileHeaderSize = 14;

[[noreturn]] void Fail(const char* message) { throw BmpError(message); }

// Sequential little-endian reads; any read past the end is a stream error.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t Position() const { return pos_; }

  // Seeking to exactly the end is allowed and leaves nothing to read.
  void Seek(std::uint64_t pos) {
    if (pos > bytes_.size()) Fail(kStreamReadError);
    pos_ = static_cast<std::size_t>(pos);
  }

  std::span<const std::uint8_t> Take(std::uint64_t count) {
    // Compares against the bytes left instead of computing pos_ + count, so a huge 64-bit count
    // from a header cannot wrap around; pos_ never exceeds the size, so the subtraction cannot
    // wrap either.
    if (count > bytes_.size() - pos_) Fail(kStreamReadError);
    auto part = bytes_.subspan(pos_, static_cast<std::size_t>(count));
    pos_ += static_cast<std::size_t>(count);
    return part;
  }

  // Takes everything left, which may be nothing, so this call never fails.
  std::span<const std::uint8_t> Rest() { return Take(bytes_.size() - pos_); }

  std::uint16_t U16() {
    auto b = Take(2);
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
  }
  std::uint32_t U32() {
    auto b = Take(4);
    return std::uint32_t{b[0]} | (std::uint32_t{b[1]} << 8) | (std::uint32_t{b[2]} << 16) |
           (std::uint32_t{b[3]} << 24);
  }
  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

// Callers pass channel values of 0..255; nothing is masked here.
std::uint32_t Argb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  return kOpaqueBlack | (r << 16) | (g << 8) | b;
}

// Width and height are held in 64 bits so that negating a top-down height and multiplying the two
// sides cannot overflow.
struct Layout {
  std::uint32_t pixel_offset = 0;  // from the file header; 0 means "after the colour table"
  bool core = false;
  std::int64_t width = 0;
  std::int64_t height = 0;
  bool top_down = false;
  int bits = 0;
  std::uint32_t compression = kUncompressed;
  std::uint32_t image_size = 0;
  std::uint32_t colours_used = 0;
  std::uint32_t masks[3] = {0, 0, 0};  // red, green, blue for bit-field pixels
};

// Bit-field masks must be one run of set bits (or empty).
void CheckMask(std::uint32_t mask) {
  if (mask == 0) return;
  // Shifting out the trailing zeros leaves the run at the bottom, and a contiguous run then has
  // the form 2^k-1. For example 0xF0 becomes 0x0F and 0x0F & 0x10 is 0, so it passes, while 0xA0
  // becomes 0x0A and 0x0A & 0x0B is 0x0A, so it fails. The 64-bit width keeps 0xFFFFFFFF + 1 from
  // wrapping.
  const std::uint64_t run = std::uint64_t{mask} >> std::countr_zero(mask);
  if ((run & (run + 1)) != 0) Fail(kBitmapNotValid);
}

// One colour channel described by a contiguous bit mask, scaled to 0..255.
class Channel {
 public:
  explicit Channel(std::uint32_t mask) : mask_(mask) {
    if (mask == 0) return;
    shift_ = std::countr_zero(mask);
    const int width = std::popcount(mask);
    // The shift is done in 64 bits, so a full 32-bit mask gives 0xFFFFFFFF without an out-of-range
    // shift; an empty mask keeps max_ at 1 and is never divided by.
    max_ = (std::uint64_t{1} << width) - 1;
  }
  std::uint32_t Value(std::uint32_t pixel) const {
    if (mask_ == 0) return 0;
    const std::uint64_t v = (pixel & mask_) >> shift_;
    // Scales with rounding to 0..255. A 5-bit maximum of 31 gives (31*255+15)/31 = 255, and 16
    // gives (4080+15)/31 = 132.
    return static_cast<std::uint32_t>((v * 255 + max_ / 2) / max_);
  }

 private:
  std::uint32_t mask_;
  int shift_ = 0;
  std::uint64_t max_ = 1;
};

// Core fields are unsigned 16-bit values, so the width is never negative and the rows are always
// bottom-up; the compression stays uncompressed.
void ReadCoreHeader(ByteReader& in, Layout& layout) {
  layout.core = true;
  layout.width = in.U16();
  layout.height = in.U16();
  in.U16();  // planes
  layout.bits = in.U16();
  if (layout.bits != 1 && layout.bits != 4 && layout.bits != 8 && layout.bits != 24) {
    Fail(kBitmapNotValid);
  }
}

// Run-length codes are accepted only for bottom-up files because RleDecoder stores rows bottom-up;
// unknown compression codes are refused.
bool CompressionFitsDepth(const Layout& layout) {
  switch (layout.compression) {
    case kUncompressed:
      return layout.bits == 1 || layout.bits == 4 || layout.bits == 8 || layout.bits == 16 ||
             layout.bits == 24 || layout.bits == 32;
    case kRle8:
      return layout.bits == 8 && !layout.top_down;
    case kRle4:
      return layout.bits == 4 && !layout.top_down;
    case kBitFields:
      return layout.bits == 16 || layout.bits == 32;
    default:
      return false;
  }
}

void ReadInfoHeader(ByteReader& in, Layout& layout) {
  layout.width = in.I32();
  layout.height = in.I32();
  in.U16();  // planes
  layout.bits = in.U16();
  layout.compression = in.U32();
  layout.image_size = in.U32();
  in.U32();  // horizontal resolution
  in.U32();  // vertical resolution
  layout.colours_used = in.U32();
  in.U32();  // important colours
  // The flip happens before the check below, so CompressionFitsDepth sees top_down when it refuses
  // top-down run-length files.
  if (layout.height < 0) {
    layout.top_down = true;
    layout.height = -layout.height;  // held in 64 bits, so the most negative value is safe
  }
  if (layout.width < 0 || !CompressionFitsDepth(layout)) Fail(kBitmapNotValid);
  // The three masks follow the 40-byte header, so the position taken afterwards as the end of the
  // headers includes them.
  if (layout.compression == kBitFields) {
    for (auto& mask : layout.masks) {
      mask = in.U32();
      CheckMask(mask);
    }
  }
}

Layout ReadHeaders(ByteReader& in) {
  auto file_header = in.Take(kFileHeaderSize);
  // The pixel offset sits in bytes 10..13 of the file header; the other bytes after the signature
  // are not used.
  if (file_header[0] != 'B' || file_header[1] != 'M') Fail(kBitmapNotValid);
  Layout layout;
  layout.pixel_offset = std::uint32_t{file_header[10]} | (std::uint32_t{file_header[11]} << 8) |
                        (std::uint32_t{file_header[12]} << 16) |
                        (std::uint32_t{file_header[13]} << 24);
  const std::uint32_t header_size = in.U32();
  if (header_size == kCoreHeaderSize) {
    ReadCoreHeader(in, layout);
  } else if (header_size == kInfoHeaderSize) {
    ReadInfoHeader(in, layout);
  } else {
    Fail(kBitmapNotValid);
  }
  // Each side may be at most 32768, so the 64-bit product cannot overflow. For example 5000 x 5000
  // = 25,000,000 is over 16,777,216 and is refused.
  if (layout.width > kMaxBmpSide || layout.height > kMaxBmpSide ||
      layout.width * layout.height > kMaxBmpPixels) {
    Fail(kBitmapNotValid);
  }
  return layout;
}

// Reads the colour table of an indexed picture, or skips the optional table
// that may follow the header of a direct-colour one.
std::vector<std::uint32_t> ReadColourTable(ByteReader& in, const Layout& layout) {
  // Core tables hold 3-byte blue-green-red entries; information tables hold 4-byte entries whose
  // fourth byte is ignored.
  const std::uint64_t entry_size = layout.core ? 3 : 4;
  if (layout.bits > 8) {
    // Only needed to find the pixels when the file header does not say where they are.
    if (layout.pixel_offset == 0) in.Take(std::uint64_t{layout.colours_used} * entry_size);
    return {};
  }
  // For example 4 bits gives 16 entries; a colours_used of 0 means the full table.
  const std::uint32_t full = 1u << layout.bits;
  if (layout.colours_used > full) Fail(kBitmapNotValid);
  const std::uint32_t count = layout.colours_used != 0 ? layout.colours_used : full;
  // At most 256 * 4 bytes, so the product cannot overflow.
  auto table = in.Take(count * entry_size);
  std::vector<std::uint32_t> palette(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    const auto* e = table.data() + i * entry_size;
    palette[i] = Argb(e[2], e[1], e[0]);
  }
  return palette;
}

// The offset is counted from the start of the file and may not lie before the end of the headers
// and masks.
void SeekToPixels(ByteReader& in, const Layout& layout, std::size_t headers_end) {
  if (layout.pixel_offset == 0) return;  // pixels follow the colour table directly
  if (layout.pixel_offset < headers_end) Fail(kBitmapNotValid);
  in.Seek(layout.pixel_offset);
}

// A table shorter than the depth allows can meet larger indices; these give opaque black rather
// than reading past the table.
std::uint32_t PaletteColour(const std::vector<std::uint32_t>& palette, std::uint32_t index) {
  return index < palette.size() ? palette[index] : kOpaqueBlack;
}

class RowDecoder {
 public:
  // For indexed depths the three channels are built but not used.
  RowDecoder(const Layout& layout, const std::vector<std::uint32_t>& palette)
      : bits_(layout.bits),
        palette_(palette),
        red_(Masks(layout)[0]),
        green_(Masks(layout)[1]),
        blue_(Masks(layout)[2]) {}

  // `row` points at one stored row of pixels, and `out` at `width` pixels of the picture.
  void Decode(const std::uint8_t* row, std::uint32_t* out, std::size_t width) const {
    switch (bits_) {
      case 1:
      case 4:
      case 8:
        DecodeIndexed(row, out, width);
        break;
      case 16:
        for (std::size_t x = 0; x < width; ++x) {
          Put(out[x], std::uint32_t{row[2 * x]} | (std::uint32_t{row[2 * x + 1]} << 8));
        }
        break;
      case 24:
        for (std::size_t x = 0; x < width; ++x) {
          out[x] = Argb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
        }
        break;
      // ReadCoreHeader and CompressionFitsDepth admit no depth other than those above, so this
      // case is 32 bits.
      default:  // 32
        for (std::size_t x = 0; x < width; ++x) {
          const std::uint8_t* p = row + 4 * x;
          Put(out[x], std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) |
                          (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24));
        }
        break;
    }
  }

 private:
  // Uncompressed 16-bit pixels are 5-5-5, 32-bit ones 8-8-8 with an unused top byte.
  static std::array<std::uint32_t, 3> Masks(const Layout& layout) {
    if (layout.compression == kBitFields) {
      return {layout.masks[0], layout.masks[1], layout.masks[2]};
    }
    // 5-5-5 pixels use bits 10..14 for red and leave the top bit unused.
    if (layout.bits == 16) return {0x7C00u, 0x03E0u, 0x001Fu};
    return {0x00FF0000u, 0x0000FF00u, 0x000000FFu};
  }

  void Put(std::uint32_t& out, std::uint32_t pixel) const {
    out = Argb(red_.Value(pixel), green_.Value(pixel), blue_.Value(pixel));
  }

  void DecodeIndexed(const std::uint8_t* row, std::uint32_t* out, std::size_t width) const {
    // The leftmost pixel is in the high bits. At 4 bits there are 2 per byte with mask 0xF, and
    // x=0 shifts by 4 while x=1 shifts by 0; at 1 bit the shifts run from 7 down to 0.
    const unsigned per_byte = 8u / static_cast<unsigned>(bits_);
    const unsigned mask = (1u << bits_) - 1;
    for (std::size_t x = 0; x < width; ++x) {
      const unsigned slot = static_cast<unsigned>(x % per_byte);
      const unsigned shift = 8u - static_cast<unsigned>(bits_) * (slot + 1);
      out[x] = PaletteColour(palette_, (row[x / per_byte] >> shift) & mask);
    }
  }

  int bits_;
  // Refers to image.palette, so the decoder must not outlive the image.
  const std::vector<std::uint32_t>& palette_;
  Channel red_;
  Channel green_;
  Channel blue_;
};

void DecodeUncompressed(ByteReader& in, const Layout& layout, BmpImage& image) {
  const auto width = static_cast<std::size_t>(layout.width);
  const auto height = static_cast<std::size_t>(layout.height);
  // Rows are padded to a multiple of 4 bytes. For example a width of 3 at 24 bits gives
  // (72+31)/32*4 = 12 bytes, which is 9 data bytes and 3 padding bytes.
  const std::size_t stride = (width * static_cast<std::size_t>(layout.bits) + 31) / 32 * 4;
  // The whole pixel block is taken at once, so short data fails before any row is decoded.
  auto data = in.Take(std::uint64_t{stride} * height);
  RowDecoder decoder(layout, image.palette);
  for (std::size_t row = 0; row < height; ++row) {
    // Bottom-up files store the last picture row first, so stored row 0 lands at y = height-1.
    const std::size_t y = layout.top_down ? row : height - 1 - row;
    decoder.Decode(data.data() + row * stride, image.pixels.data() + y * width, width);
  }
}

// Run-length pixels: pairs of (count, value) bytes and escape codes for end of
// line, end of picture, a jump ahead, and a literal run. Pixels the codes never
// reach keep colour index 0. Codes that run past the right or top edge are
// clipped; a code cut short by the end of the data is a stream error, while data
// that simply stops between codes ends the picture.
class RleDecoder {
 public:
  RleDecoder(const Layout& layout, std::span<const std::uint8_t> data)
      : data_(data),
        four_bit_(layout.compression == kRle4),
        width_(layout.width),
        height_(layout.height),
        indices_(static_cast<std::size_t>(layout.width * layout.height), 0) {}

  // The loop stops at the top edge, at the end-of-picture code, or when fewer than two bytes
  // remain. A count of 0 marks an escape: value 0 ends the line, 1 ends the picture, 2 jumps, and
  // 3 or more starts a literal run of that many pixels.
  std::vector<std::uint8_t> Run() {
    while (y_ < height_ && pos_ + 2 <= data_.size()) {
      const std::uint8_t count = data_[pos_];
      const std::uint8_t value = data_[pos_ + 1];
      pos_ += 2;
      if (count > 0) {
        Repeat(count, value);
      } else if (value == 0) {
        x_ = 0;
        ++y_;
      } else if (value == 1) {
        break;
      } else if (value == 2) {
        // The jump bytes move right and up, and cutting them short is a stream error.
        auto jump = Take(2);
        x_ += jump[0];
        y_ += jump[1];
      } else {
        Literal(value);
      }
    }
    // Moves the indices out, so Run is called once per decoder.
    return std::move(indices_);
  }

 private:
  std::span<const std::uint8_t> Take(std::size_t count) {
    if (count > data_.size() - pos_) Fail(kStreamReadError);
    auto part = data_.subspan(pos_, count);
    pos_ += count;
    return part;
  }

  void Set(std::int64_t offset, std::uint8_t index) {
    const std::int64_t x = x_ + offset;
    // x_ and y_ only grow from 0, so positions past the right or top edge are dropped here.
    if (x >= width_ || y_ >= height_) return;
    // Rows are stored bottom-up.
    indices_[static_cast<std::size_t>((height_ - 1 - y_) * width_ + x)] = index;
  }

  // Even positions take the high nibble. For example 0x4A repeated for 5 pixels gives 4, A, 4, A,
  // 4.
  std::uint8_t Nibble(std::uint8_t byte, std::int64_t i) const {
    return static_cast<std::uint8_t>(i % 2 == 0 ? byte >> 4 : byte & 0x0F);
  }

  void Repeat(int count, std::uint8_t value) {
    // The count is clipped to what is left of the row, but x_ still advances by the full count, so
    // later codes on that row are clipped too.
    const std::int64_t visible = std::min<std::int64_t>(count, std::max<std::int64_t>(width_ - x_, 0));
    for (std::int64_t i = 0; i < visible; ++i) Set(i, four_bit_ ? Nibble(value, i) : value);
    x_ += count;
  }

  void Literal(int count) {
    // A 4-bit literal of 5 pixels reads 3 bytes.
    const std::size_t size = four_bit_ ? (static_cast<std::size_t>(count) + 1) / 2 : count;
    auto bytes = Take(size);
    for (std::int64_t i = 0; i < count; ++i) {
      Set(i, four_bit_ ? Nibble(bytes[static_cast<std::size_t>(i / 2)], i)
                       : bytes[static_cast<std::size_t>(i)]);
    }
    x_ += count;
    // Literal runs are padded to a whole 16-bit word; tolerate a missing pad at the end.
    if (size % 2 == 1 && pos_ < data_.size()) ++pos_;
  }

  std::span<const std::uint8_t> data_;
  std::size_t pos_ = 0;
  bool four_bit_;
  std::int64_t width_;
  std::int64_t height_;
  std::int64_t x_ = 0;
  std::int64_t y_ = 0;  // counted from the bottom row
  std::vector<std::uint8_t> indices_;
};

void DecodeRunLength(ByteReader& in, const Layout& layout, BmpImage& image) {
  // A nonzero image size bounds the run-length data and fails if it exceeds the bytes left;
  // otherwise all remaining bytes are used.
  auto data = layout.image_size != 0 ? in.Take(layout.image_size) : in.Rest();
  const auto indices = RleDecoder(layout, data).Run();
  // Every one of the width*height indices is mapped, and index 0 is used where no code reached.
  for (std::size_t i = 0; i < indices.size(); ++i) {
    image.pixels[i] = PaletteColour(image.palette, indices[i]);
  }
}

}  // namespace

// The order matters. The headers and colour table are read before the zero-size check, so an empty
// picture still needs them complete and keeps its depth and palette. headers_end is taken before
// the colour table for SeekToPixels.
BmpImage ReadBmp(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return {};
  ByteReader in(bytes);
  const Layout layout = ReadHeaders(in);
  const std::size_t headers_end = in.Position();

  BmpImage image;
  image.bits_per_pixel = layout.bits;
  image.palette = ReadColourTable(in, layout);
  if (layout.width == 0 || layout.height == 0) return image;
  SeekToPixels(in, layout, headers_end);

  image.width = static_cast<int>(layout.width);
  image.height = static_cast<int>(layout.height);
  image.pixels.assign(static_cast<std::size_t>(layout.width * layout.height), kOpaqueBlack);
  if (layout.compression == kRle4 || layout.compression == kRle8) {
    DecodeRunLength(in, layout, image);
  } else {
    DecodeUncompressed(in, layout, image);
  }
  return image;
}

}  // namespace archive
