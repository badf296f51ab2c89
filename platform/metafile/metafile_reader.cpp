#include "platform/metafile/metafile_reader.h"

namespace platform {

std::shared_ptr<const ShapeData> ReadMetafile(std::string_view)
{
    auto shape = std::make_shared<ShapeData>();
    shape->messages.push_back("line 1: the 3D Metafile reader is not built yet");
    return shape;
}

}  // namespace platform
