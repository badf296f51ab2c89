// The loading window's scene construction, bound to the main window, the asset store, the shared
// module's recolouring, the "sounds" folder and the loading window's own progress bar.
#include "app/window1.h"
#include "appearance/color_change.h"
#include "appearance/recolour.h"
#include "platform/files/folder_item.h"
#include "platform/gui/message_box.h"
#include "platform/media/music_track.h"
#include "platform/media/picture.h"
#include "platform/view3d/zeph3dspace.h"
#include "scene/asset_store.h"
#include "scene/frm_progress.h"
#include "scene/scene_build.h"

namespace {

std::string ModelFromStore(SceneModel model)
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
    return {};
}

std::shared_ptr<platform::Picture> PictureFromStore(ScenePicture picture)
{
    switch (picture) {
    case ScenePicture::pground4: return AssetStore::pground4();
    case ScenePicture::ptitlepic: return AssetStore::ptitlepic();
    case ScenePicture::pGameOver: return AssetStore::pGameOver();
    case ScenePicture::pp1wins: return AssetStore::pp1wins();
    case ScenePicture::pp2wins: return AssetStore::pp2wins();
    }
    return nullptr;
}

platform::FolderItem MusicFolder() { return platform::ApplicationFolder() / "sounds"; }

class WindowSceneHost : public SceneHost {
public:
    WindowSceneHost(class frmProgress& loading, class Window1& main) : loading_(loading), main_(main) {}

    std::string ModelText(SceneModel model) override { return ModelFromStore(model); }
    std::shared_ptr<const platform::Image> Picture(ScenePicture picture) override
    {
        const auto p = PictureFromStore(picture);
        return p ? p->ToImage() : nullptr;
    }
    void SetProgress(int value) override { loading_.SetProgress(value); }
    void PointObjectAt(platform::Object3D& obj, const platform::Vector3D& target) override
    {
        main_.PointObjectAt(obj, target);
    }
    void setPegsToColor(Color c) override { Module1::setPegsToColor(c); }
    void SetBallsToColor(Color c) override { Module1::SetBallsToColor(c); }
    void DoColorChange(Color c1, Color c2, Color c3) override { Module1::DoColorChange(c1, c2, c3); }
    bool MusicFileExists(std::string_view file) override
    {
        return platform::ItemExists(MusicFolder() / std::string(file));
    }
    std::shared_ptr<platform::MusicTrack> OpenMusicTrack(std::string_view file) override
    {
        return platform::MusicTrack::Open(MusicFolder() / std::string(file));
    }
    void MsgBox(const std::string& text) override { platform::MsgBox(text); }

private:
    class frmProgress& loading_;
    class Window1& main_;
};

}  // namespace

void frmProgress::LoadObjects()
{
    class Window1& main = *Window1();
    platform::Zeph3DSpace& view = *main.GameView();
    SceneTarget target{main, main.mBoardGroup, main.group2, main.mTable, main.mGround,
                       main.titlepic, main.bird, main.bird2, main.dfly, main.ShowTurnIndicator,
                       forcequit, dtc, *view.Objects(), *view.Camera()};
    WindowSceneHost host(*this, main);
    LoadScene(target, host);
}
