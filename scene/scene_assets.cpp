/*
 * Maps the scene's model and picture enums onto the asset store's accessors. Models come back as
 * text and pictures as images, with empty text or nullptr when the store has nothing or the enum
 * value is outside the listed cases.
 */
#include "scene/scene_assets.h"

#include "platform/media/picture.h"
#include "scene/asset_store.h"

namespace {

std::shared_ptr<platform::Picture> PictureFromStore(ScenePicture picture)
{
    // Every enumerator has a case; the return after the switch is reached only by a value outside
    // them, such as an integer cast to the enum.
    switch (picture) {
    case ScenePicture::pground4: return AssetStore::pground4();
    case ScenePicture::ptitlepic: return AssetStore::ptitlepic();
    case ScenePicture::pGameOver: return AssetStore::pGameOver();
    case ScenePicture::pp1wins: return AssetStore::pp1wins();
    case ScenePicture::pp2wins: return AssetStore::pp2wins();
    }
    return nullptr;
}

}  // namespace

std::string StoredModelText(SceneModel model)
{
    switch (model) {
    case SceneModel::mbase: return AssetStore::mbase();
    case SceneModel::mPicnicTable: return AssetStore::mPicnicTable();
    case SceneModel::m5g: return AssetStore::m5g();
    case SceneModel::mWhitePeg: return AssetStore::mWhitePeg();
    case SceneModel::mg3: return AssetStore::mg3();
    case SceneModel::mg4: return AssetStore::mg4();
    case SceneModel::mc3: return AssetStore::mc3();
    case SceneModel::mTOWER: return AssetStore::mTOWER();
    case SceneModel::mnewredball: return AssetStore::mnewredball();
    case SceneModel::mhand2: return AssetStore::mhand2();
    case SceneModel::mbird3: return AssetStore::mbird3();
    case SceneModel::mdfly2: return AssetStore::mdfly2();
    case SceneModel::m0: return AssetStore::m0();
    case SceneModel::m1: return AssetStore::m1();
    case SceneModel::m2: return AssetStore::m2();
    case SceneModel::m3: return AssetStore::m3();
    case SceneModel::m4: return AssetStore::m4();
    }
    // An empty string is how ModelText reports a missing model to the scene construction.
    return {};
}

std::shared_ptr<const platform::Image> StoredPicture(ScenePicture picture)
{
    // A missing picture from the store passes through as nullptr instead of being converted; this
    // is how the host's Picture reports a missing asset.
    const auto p = PictureFromStore(picture);
    return p ? p->ToImage() : nullptr;
}
