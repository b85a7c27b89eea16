/*
 * Finds compressed items compiled into a program by type and by number or name, and expands them.
 * Find scans the module's list in order and returns the first item that matches.
 * LoadCompressedResource expands an item through TResCompress, and LoadCompressedBitmap builds on
 * it to decode a bitmap. Both loaders turn any exception into false.
 */
#include "cookie/compressed_resources.h"
#include "platform/text.h"

#include <algorithm>
#include <cctype>

namespace cookie {

namespace {

bool Matches(const CompressedResource& item, const ResourceId& id) {
  // A number matches only unnamed items and a name only named ones, so id 5 never finds an item
  // named "5".
  if (const int* number = std::get_if<int>(&id)) return item.name == nullptr && item.id == *number;
  return item.name != nullptr && platform::EqualIgnoringAsciiCase(item.name, std::get<std::string>(id));
}

}  // namespace

const CompressedResource* ResourceModule::Find(std::string_view type, const ResourceId& id) const {
  const auto found = std::find_if(items_.begin(), items_.end(), [&](const CompressedResource& item) {
    return platform::EqualIgnoringAsciiCase(item.type, type) && Matches(item, id);
  });
  return found == items_.end() ? nullptr : &*found;
}

bool LoadCompressedResource(const ResourceModule& module, const ResourceId& id, std::string_view type,
                            MemoryStream& destination) {
  try {
    const CompressedResource* item = module.Find(type, id);
    if (item == nullptr) return false;
    SpanSource source({item->bytes, item->size});
    TResCompress().Expand(destination, source);
    // The stream is rewound so that the caller reads from the first expanded byte.
    destination.Seek(0);
    return true;
  } catch (...) {
    return false;
  }
}

bool LoadCompressedBitmap(const ResourceModule& module, std::string_view name, archive::BmpImage& bitmap) {
  try {
    MemoryStream expanded;
    if (!LoadCompressedResource(module, std::string(name), "CMPBMP", expanded)) return false;
    archive::BmpImage decoded = archive::ReadBmp(expanded.Bytes());
    // An empty image counts as a failure, so the caller keeps its previous picture.
    if (decoded.Empty()) return false;  // no picture to show
    bitmap = std::move(decoded);
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace cookie
