// The loading window's scene construction, bound to the main window, the asset store, the shared
// module's recolouring, the "sounds" folder and the loading window's own progress bar.
#include "app/window1.h"
#include "appearance/color_change.h"
#include "appearance/recolour.h"
#include "platform/files/folder_item.h"
#include "platform/gui/message_box.h"
#include "platform/media/music_track.h"
#include "platform/view3d/zeph3dspace.h"
#include "scene/frm_progress.h"
#include "scene/scene_assets.h"
#include "scene/scene_build.h"

namespace {

// Builds the path again on each call, so both the existence check and every opened track name a
// file under the program's own folder.
platform::FolderItem MusicFolder() { return platform::ApplicationFolder() / "sounds"; }

// Binds the scene construction's needs to the running program. Models and pictures come from the
// asset store, progress goes to the loading window's bar, turning goes to the main window,
// recolouring goes to the shared module, and music comes from the "sounds" folder. It holds both
// windows by reference, so it may live only while both windows do.
class WindowSceneHost : public SceneHost {
public:
    WindowSceneHost(class frmProgress& loading, class Window1& main) : loading_(loading), main_(main) {}

    std::string ModelText(SceneModel model) override { return StoredModelText(model); }
    std::shared_ptr<const platform::Image> Picture(ScenePicture picture) override { return StoredPicture(picture); }
    void SetProgress(int value) override { loading_.SetProgress(value); }
    // Forwards to the main window so the scene turns objects the same way the running game does.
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

// Collects references to the main window's fields, this window's forcequit and dtc, and the 3D
// view's root group and camera into one SceneTarget. LoadScene then writes straight into them,
// with no copy back afterwards. The host is a local that exists only for this call.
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
