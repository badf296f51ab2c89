#pragma once
// The game's fixed media: nine pictures, four sounds and seventeen model texts (3D Metafile),
// each loaded on its first use and kept for the rest of the run.
//
// The store is a folder with one file per asset, named by kind and number:
// models/<n>.3dmf, pictures/<n>.png, sounds/<n>.wav (numbers from 168 per kind). By default it is
// the folder "assets" beside the executable.
//
// A picture or sound accessor returns the one cached object (shared by every caller), or nullptr
// when the file is missing, in which case the next call looks again. A text accessor returns a
// copy of the cached text; a missing text is cached as "" and not looked for again.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Picture;
class Sound;
}  // namespace platform

namespace AssetStore {

std::shared_ptr<platform::Picture> pground4();
std::string mbase();
std::shared_ptr<platform::Sound> applause();
std::shared_ptr<platform::Sound> laugh();
std::shared_ptr<platform::Sound> click();
std::shared_ptr<platform::Sound> birds();
std::shared_ptr<platform::Picture> smallaboutpicture();
std::shared_ptr<platform::Picture> GameOptions();
std::string m3();
std::string m2();
std::string m1();
std::string m0();
std::string m4();
std::string m5g();
std::string mPicnicTable();
std::string mg3();
std::string mg4();
std::string mc3();
std::string mTOWER();
std::string mbird3();
std::string mhand2();
std::string mdfly2();
std::string mWhitePeg();
std::string mnewredball();
std::shared_ptr<platform::Picture> pp2wins();
std::shared_ptr<platform::Picture> pp1wins();
std::shared_ptr<platform::Picture> pGameOver();
std::shared_ptr<platform::Picture> ptitlepic();
std::shared_ptr<platform::Picture> prainbow();
std::shared_ptr<platform::Picture> MakerLogo2x1();

// Drops every cached picture and sound and empties every cached text, in item order, once at
// program end. A text stays marked as loaded (it is not read again).
void ReleaseAll();

// The store's folder (UTF-8 path). Setting it does not drop what is cached.
void SetResourceFolder(const std::string& folder);
std::string ResourceFolder();

// For tests: how many times the store's files were asked for since the last Forget.
int ReadCount();
// For tests: forgets every cache and loaded mark and sets the read count to 0.
void Forget();
// For tests: called with each item's accessor name as ReleaseAll releases it (empty: none).
void SetReleaseObserver(std::function<void(std::string_view name)> observer);

}  // namespace AssetStore
