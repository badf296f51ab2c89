#pragma once
// Shapes built from model text, kept by their exact text. A rebuild of the coloured objects reads
// the same few texts again and again (a slider drag repeats them for every value), so a text seen
// before gives back the very shape made from it, without reading it again.
#include "platform/scenegraph/shape_data.h"

#include <memory>
#include <string>

// The shape of the 3D Metafile text, read on its first use.
std::shared_ptr<const platform::ShapeData> ShapeFromText(const std::string& text);

// Forgets every kept shape (objects already holding one keep it).
void ClearShapeCache();
// How many texts are kept now.
std::size_t ShapeCacheSize();
