#pragma once
// The scene's models and pictures as the asset store holds them.
#include "scene/scene_host.h"

#include <memory>
#include <string>

// The model's 3D Metafile text; empty when the asset is missing.
std::string StoredModelText(SceneModel model);
// The picture, or nullptr when the asset is missing.
std::shared_ptr<const platform::Image> StoredPicture(ScenePicture picture);
