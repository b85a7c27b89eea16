#include "cookie/compressed_resources.h"

#include <algorithm>
#include <cctype>

namespace cookie {

namespace {

bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool Matches(const CompressedResource& item, const ResourceId& id) {
  if (const int* number = std::get_if<int>(&id)) return item.name == nullptr && item.id == *number;
  return item.name != nullptr && SameText(item.name, std::get<std::string>(id));
}

}  // namespace

const CompressedResource* ResourceModule::Find(std::string_view type, const ResourceId& id) const {
  const auto found = std::find_if(items_.begin(), items_.end(), [&](const CompressedResource& item) {
    return SameText(item.type, type) && Matches(item, id);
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
    if (decoded.Empty()) return false;  // no picture to show
    bitmap = std::move(decoded);
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace cookie
