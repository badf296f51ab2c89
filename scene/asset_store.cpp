/*
 * Serves the game's fixed media from files, each loaded once on demand and cached per item. kItems
 * gives every item a kind and a file number, and Slot names its position in that table.
 * GetPicture, GetSound and GetText fill the matching Cache entry on first need, building the path
 * through FilePath and ResourceFolder. A single lazily created Store holds the caches, the folder,
 * a read counter and an optional release observer, all shared by every accessor. The folder
 * defaults to an assets directory beside the executable the first time it is needed, unless
 * SetResourceFolder was called before that.
 */
#include "scene/asset_store.h"

#include "platform/media/picture.h"
#include "platform/media/sound.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace AssetStore {

namespace {

// The enumerator values index kFolder and kExtension in FilePath, so Picture, Sound and Text must
// keep this order.
enum class Kind { Picture, Sound, Text };

// name is what the release observer receives; number becomes the file name inside the kind's
// folder.
struct Item {
    const char* name;
    Kind kind;
    int number;
};

// Item order is the order of release; numbers count from 168 per kind in this order.
constexpr std::array<Item, 30> kItems{{
    {"pground4", Kind::Picture, 168},     {"mbase", Kind::Text, 168},
    {"applause", Kind::Sound, 168},       {"laugh", Kind::Sound, 169},
    {"click", Kind::Sound, 170},          {"birds", Kind::Sound, 171},
    {"smallaboutpicture", Kind::Picture, 169}, {"GameOptions", Kind::Picture, 170},
    {"m3", Kind::Text, 169},              {"m2", Kind::Text, 170},
    {"m1", Kind::Text, 171},              {"m0", Kind::Text, 172},
    {"m4", Kind::Text, 173},              {"m5g", Kind::Text, 174},
    {"mPicnicTable", Kind::Text, 175},    {"mg3", Kind::Text, 176},
    {"mg4", Kind::Text, 177},             {"mc3", Kind::Text, 178},
    {"mTOWER", Kind::Text, 179},          {"mbird3", Kind::Text, 180},
    {"mhand2", Kind::Text, 181},          {"mdfly2", Kind::Text, 182},
    {"mWhitePeg", Kind::Text, 183},       {"mnewredball", Kind::Text, 184},
    {"pp2wins", Kind::Picture, 171},      {"pp1wins", Kind::Picture, 172},
    {"pGameOver", Kind::Picture, 173},    {"ptitlepic", Kind::Picture, 174},
    {"prainbow", Kind::Picture, 175},     {"MakerLogo2x1", Kind::Picture, 176},
}};

// The accessors below index kItems by these positions.
enum Slot {
    // Each Slot value must equal its item's position in kItems. If one is out of step, its
    // accessor loads another item's file.
    kPground4, kMbase, kApplause, kLaugh, kClick, kBirds, kSmallAbout, kGameOptions,
    kM3, kM2, kM1, kM0, kM4, kM5g, kPicnicTable, kMg3, kMg4, kMc3, kTower, kBird3, kHand2,
    kDfly2, kWhitePeg, kNewRedBall, kPp2wins, kPp1wins, kGameOver, kTitlePic, kRainbow, kLogo,
};

// A picture or sound counts as loaded when its pointer is non-null, so a failed load is tried
// again. Text needs the separate loaded flag because an empty string is also a possible result.
struct Cache {
    std::shared_ptr<platform::Picture> picture;
    std::shared_ptr<platform::Sound> sound;
    std::string text;
    bool loaded = false;
};

// reads counts every load attempt, failed ones included.
struct Store {
    std::array<Cache, kItems.size()> caches;
    std::string folder;
    bool folderSet = false;
    int reads = 0;
    std::function<void(std::string_view)> releaseObserver;
};

// The function-local static builds the store on its first call, so no accessor depends on static
// initialisation order.
Store& TheStore() {
    static Store store;
    return store;
}

std::string ExecutableFolder() {
    std::error_code error;
    // Resolves the running binary through the /proc link. If that fails, the current directory "."
    // is used instead.
    const auto exe = std::filesystem::canonical("/proc/self/exe", error);
    return error ? std::string(".") : exe.parent_path().string();
}

// For example, {"applause", Sound, 168} gives ResourceFolder() + "/sounds/168.wav".
std::string FilePath(const Item& item) {
    static constexpr const char* kFolder[] = {"pictures", "sounds", "models"};
    static constexpr const char* kExtension[] = {".png", ".wav", ".3dmf"};
    const auto kind = static_cast<int>(item.kind);
    return ResourceFolder() + "/" + kFolder[kind] + "/" + std::to_string(item.number) +
           kExtension[kind];
}

// A file that cannot be opened yields an empty string, and GetText still marks it loaded.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// If Load returns null, the cache stays empty, and each later call reads the file again and raises
// reads.
std::shared_ptr<platform::Picture> GetPicture(Slot slot) {
    Cache& cache = TheStore().caches[slot];
    if (!cache.picture) {
        ++TheStore().reads;
        cache.picture = platform::Picture::Load(FilePath(kItems[slot]));
    }
    return cache.picture;
}

std::shared_ptr<platform::Sound> GetSound(Slot slot) {
    Cache& cache = TheStore().caches[slot];
    if (!cache.sound) {
        ++TheStore().reads;
        cache.sound = platform::Sound::Load(FilePath(kItems[slot]));
    }
    return cache.sound;
}

// The return is a copy, so a caller cannot change the cached text.
std::string GetText(Slot slot) {
    Cache& cache = TheStore().caches[slot];
    if (!cache.loaded) {
        ++TheStore().reads;
        cache.text = ReadText(FilePath(kItems[slot]));
        cache.loaded = true;
    }
    return cache.text;
}

}  // namespace

std::shared_ptr<platform::Picture> pground4() { return GetPicture(kPground4); }
std::string mbase() { return GetText(kMbase); }
std::shared_ptr<platform::Sound> applause() { return GetSound(kApplause); }
std::shared_ptr<platform::Sound> laugh() { return GetSound(kLaugh); }
std::shared_ptr<platform::Sound> click() { return GetSound(kClick); }
std::shared_ptr<platform::Sound> birds() { return GetSound(kBirds); }
std::shared_ptr<platform::Picture> smallaboutpicture() { return GetPicture(kSmallAbout); }
std::shared_ptr<platform::Picture> GameOptions() { return GetPicture(kGameOptions); }
std::string m3() { return GetText(kM3); }
std::string m2() { return GetText(kM2); }
std::string m1() { return GetText(kM1); }
std::string m0() { return GetText(kM0); }
std::string m4() { return GetText(kM4); }
std::string m5g() { return GetText(kM5g); }
std::string mPicnicTable() { return GetText(kPicnicTable); }
std::string mg3() { return GetText(kMg3); }
std::string mg4() { return GetText(kMg4); }
std::string mc3() { return GetText(kMc3); }
std::string mTOWER() { return GetText(kTower); }
std::string mbird3() { return GetText(kBird3); }
std::string mhand2() { return GetText(kHand2); }
std::string mdfly2() { return GetText(kDfly2); }
std::string mWhitePeg() { return GetText(kWhitePeg); }
std::string mnewredball() { return GetText(kNewRedBall); }
std::shared_ptr<platform::Picture> pp2wins() { return GetPicture(kPp2wins); }
std::shared_ptr<platform::Picture> pp1wins() { return GetPicture(kPp1wins); }
std::shared_ptr<platform::Picture> pGameOver() { return GetPicture(kGameOver); }
std::shared_ptr<platform::Picture> ptitlepic() { return GetPicture(kTitlePic); }
std::shared_ptr<platform::Picture> prainbow() { return GetPicture(kRainbow); }
std::shared_ptr<platform::Picture> MakerLogo2x1() { return GetPicture(kLogo); }

// loaded stays set, so after this every text accessor returns "" without reading the file again.
void ReleaseAll() {
    Store& store = TheStore();
    for (std::size_t i = 0; i < kItems.size(); ++i) {
        Cache& cache = store.caches[i];
        cache.picture.reset();
        cache.sound.reset();
        cache.text.clear();
        if (store.releaseObserver) store.releaseObserver(kItems[i].name);
    }
}

void SetResourceFolder(const std::string& folder) {
    TheStore().folder = folder;
    TheStore().folderSet = true;
}

// Objects already cached keep coming from the old folder after the folder changes. Only items
// loaded later use the new path.
std::string ResourceFolder() {
    Store& store = TheStore();
    if (!store.folderSet) SetResourceFolder(ExecutableFolder() + "/assets");
    return store.folder;
}

int ReadCount() { return TheStore().reads; }

// Assigning {} default-constructs every Cache, which also clears loaded. The folder and the
// observer are kept.
void Forget() {
    Store& store = TheStore();
    store.caches = {};
    store.reads = 0;
}

void SetReleaseObserver(std::function<void(std::string_view name)> observer) {
    TheStore().releaseObserver = std::move(observer);
}

}  // namespace AssetStore
