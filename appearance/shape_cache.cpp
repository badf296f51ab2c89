#include "appearance/shape_cache.h"

#include "platform/metafile/metafile_reader.h"

#include <unordered_map>

namespace {

// A drag across the whole transparency slider makes 228 ball texts (76 values, 3 colours); beyond
// this many texts the whole cache is dropped rather than aged (one fresh read per text after).
constexpr std::size_t kMaxTexts = 256;

std::unordered_map<std::string, std::shared_ptr<const platform::ShapeData>>& cache()
{
    static std::unordered_map<std::string, std::shared_ptr<const platform::ShapeData>> shapes;
    return shapes;
}

}  // namespace

std::shared_ptr<const platform::ShapeData> ShapeFromText(const std::string& text)
{
    auto& shapes = cache();
    if (const auto it = shapes.find(text); it != shapes.end())
        return it->second;
    if (shapes.size() >= kMaxTexts)
        shapes.clear();
    auto shape = platform::ReadMetafile(text);
    shapes.emplace(text, shape);
    return shape;
}

void ClearShapeCache() { cache().clear(); }

std::size_t ShapeCacheSize() { return cache().size(); }
