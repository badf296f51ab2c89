// libFuzzer entry: any text given to the 3D Metafile reader must come back as a shape whose
// indices all name vertices, never as a crash, a hang or an unbounded allocation.
#include "platform/metafile/metafile_reader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto shape = platform::ReadMetafile(std::string_view(reinterpret_cast<const char*>(data), size));
    for (std::uint32_t index : shape->indices) {
        if (index >= shape->vertices.size())
            std::abort();
    }
    if (shape->indices.size() % 3 != 0)
        std::abort();
    return 0;
}
