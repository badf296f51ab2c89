// The program's entry: the application object with the shared menu bar, the event loop, and the
// release of everything at the end.
#include "app/app.h"
#include "app/menu_bar1.h"
#include "appearance/module1.h"
#include "platform/gui/implicit_window.h"
#include "scene/asset_store.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    // Module1's globals are plain globals, made before main runs.
    platform::Application::UseOpenGL33Core();
    int status = 0;
    {
        class App app(argc, argv);
        app.SetMenuBar(MenuBar1());
        try {
            status = app.Run();
        } catch (const std::exception& e) {
            // Nothing inside the event loop expects this; end the run, but say why.
            std::cerr << "Quorvel 3d stopped after an unexpected error: " << e.what() << '\n';
            status = 1;
        }
        AssetStore::ReleaseAll();
        platform::ReleaseAllWindows();
        ReleaseMenuBar1();
        Module1::Release();
    }
    return status;
}
