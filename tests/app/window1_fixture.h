#pragma once
// A fresh main window per test over a temporary settings file, with the application object
// around it; the shared menu bar is rebuilt for every test so no check mark carries over.
#include "app/app.h"
#include "app/menu_bar1.h"
#include "app/window1.h"
#include "platform/files/file_faults.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

class Window1Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path() /
                  ("quorvel-w1-" + std::to_string(QCoreApplication::applicationPid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        app_ = std::make_unique<class App>(argc_, argv_);
        app_->myINI = std::make_unique<iniClass>(settingsFile());
    }

    void TearDown() override
    {
        platform::InjectedFileFaults() = {};
        window_.reset();
        ReleaseMenuBar1();
        app_.reset();
        std::filesystem::remove_all(folder_);
    }

    std::filesystem::path settingsFile() const { return folder_ / "quorvel3d.ini"; }
    void writeSettings(const std::string& bytes) const { std::ofstream(settingsFile(), std::ios::binary) << bytes; }
    std::string readSettings() const
    {
        std::ifstream in(settingsFile(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // A new main window, opened as the accessor opens it.
    class Window1& openWindow()
    {
        window_ = std::make_unique<class Window1>();
        static_cast<platform::Window&>(*window_).Open();
        return *window_;
    }

    std::unique_ptr<class App> app_;
    std::unique_ptr<class Window1> window_;
    std::filesystem::path folder_;
    int argc_ = 1;
    char arg0_[8] = "test";
    char* argv_[2] = {arg0_, nullptr};
};
