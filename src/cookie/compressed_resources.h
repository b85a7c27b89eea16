// Compressed items compiled into a program, found by type and by name or
// number, and the two loaders that expand them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "archive/bmp_reader.h"
#include "cookie/res_compress.h"

namespace cookie {

struct CompressedResource {
  const char* type;  // "CMPBMP", "CMPRCD"
  const char* name;  // nullptr when the item is known by number
  int id;            // used when name is nullptr
  const std::uint8_t* bytes;
  std::size_t size;
};

// A resource is addressed by number or by name; names and types compare
// without regard to ASCII case.
using ResourceId = std::variant<int, std::string>;

// The items of one program (its "module").
class ResourceModule {
 public:
  explicit ResourceModule(std::span<const CompressedResource> items) : items_(items) {}
  // The item's stored bytes; nothing when there is no such item.
  const CompressedResource* Find(std::string_view type, const ResourceId& id) const;

 private:
  std::span<const CompressedResource> items_;
};

// Expands the item into `destination` and rewinds it to 0. Any failure
// returns false; the destination then holds what was written before it.
bool LoadCompressedResource(const ResourceModule& module, const ResourceId& id, std::string_view type,
                            MemoryStream& destination);

// Expands the "CMPBMP" item `name` and decodes it as a bitmap file. Any
// failure returns false and leaves `bitmap` as it was.
bool LoadCompressedBitmap(const ResourceModule& module, std::string_view name, archive::BmpImage& bitmap);

}  // namespace cookie
