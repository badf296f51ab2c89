/*
 * Parses the text once and wraps the resulting shape, with its messages, in a shared read-only
 * object.
 */
#include "platform/metafile/metafile_reader.h"

#include "platform/metafile/parser.h"

namespace platform {

std::shared_ptr<const ShapeData> ReadMetafile(std::string_view text)
{
    metafile::Parser parser(text);
    return std::make_shared<const ShapeData>(parser.Run());
}

}  // namespace platform
