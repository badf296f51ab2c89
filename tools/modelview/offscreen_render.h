#pragma once
#include "platform/scenegraph/shape_data.h"

#include <QSize>
#include <QString>

#include <memory>

struct RenderRequest {
    QSize size{640, 480};
    double yaw = 0.0;   // radians, turns the model about its vertical axis
    double pitch = 0.0; // radians, tips it toward the viewer
    double scale = 1.0;
};

// Renders the shape alone, framed to fill the picture, on the view's sky; returns an error text
// or an empty string when the PNG was written.
QString RenderToPng(std::shared_ptr<const platform::ShapeData> shape, const RenderRequest& request, const QString& path);
