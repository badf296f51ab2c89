#include "appearance/shape_cache.h"

#include "platform/metafile/metafile_reader.h"

#include <unordered_map>

namespace {

// A drag across the transparency slider makes 76 ball texts per colour; beyond this many texts the
// whole cache is dropped rather than aged, which costs one fresh read per text afterwards.
constexpr std::size_t kMaxTexts = 128;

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
