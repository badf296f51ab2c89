// The asset store's caches: shared objects, missing pictures and sounds asked for again,
// missing texts cached empty, numbering by kind, and release in item order.
#include "scene/asset_store.h"

#include "platform/media/picture.h"
#include "platform/media/sound.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each test gets a new temporary folder with models, pictures and sounds subfolders. The store's
// caches are forgotten and the store is pointed at that folder. TearDown drops the release
// observer and forgets the caches again, so no cached asset outlives its folder.
class AssetStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        root_ = dir_.path().toStdString();
        for (const char* kind : {"models", "pictures", "sounds"}) fs::create_directories(root_ / kind);
        AssetStore::Forget();
        AssetStore::SetResourceFolder(root_.string());
    }
    void TearDown() override {
        AssetStore::SetReleaseObserver(nullptr);
        AssetStore::Forget();
    }

    // A picture whose width tells which file it came from.
    void WritePicture(int number) const {
        // A picture 2 pixels high and number pixels wide, so 176 writes pictures/176.png at 176 ×
        // 2.
        QImage image(number, 2, QImage::Format_ARGB32);
        image.fill(Qt::white);
        ASSERT_TRUE(image.save(QString::fromStdString((root_ / "pictures" / (std::to_string(number) + ".png")).string())));
    }
    void WriteText(int number, const std::string& text) const {
        // A model text goes to models/<number>.3dmf, written exactly as given.
        std::ofstream(root_ / "models" / (std::to_string(number) + ".3dmf"), std::ios::binary) << text;
    }
    // The smallest RIFF/WAVE file: a header and no samples.
    void WriteSound(int number) const {
        const char header[] = "RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x22\x56\0\0\x44\xac\0\0\x02\0\x10\0data\0\0\0\0";
        // The length is sizeof header - 1 so the null the string literal ends with is not written.
        std::ofstream(root_ / "sounds" / (std::to_string(number) + ".wav"), std::ios::binary).write(header, sizeof header - 1);
    }

    QTemporaryDir dir_;
    fs::path root_;
};

// MakerLogo2x1 reads pictures/176.png. Marking the first result transparent shows through the
// second, so both are one object read once.
TEST_F(AssetStoreTest, PictureIsReadOnceAndSharedWithEveryCaller) {
    WritePicture(176);
    auto first = AssetStore::MakerLogo2x1();
    ASSERT_NE(first, nullptr);
    first->Transparent = true;
    auto second = AssetStore::MakerLogo2x1();
    EXPECT_EQ(first, second);
    EXPECT_TRUE(second->Transparent);
    EXPECT_EQ(AssetStore::ReadCount(), 1);
}

// A missing picture is not remembered. Each call reads again, giving counts 1 and 2, and the
// picture written afterwards is found by the third read with width 168.
TEST_F(AssetStoreTest, MissingPictureIsAskedForAgainAtEveryCall) {
    EXPECT_EQ(AssetStore::pground4(), nullptr);
    EXPECT_EQ(AssetStore::pground4(), nullptr);
    EXPECT_EQ(AssetStore::ReadCount(), 2);
    WritePicture(168);
    auto late = AssetStore::pground4();
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->Width(), 168);
    EXPECT_EQ(AssetStore::ReadCount(), 3);
}

// The first call misses, the second reads sounds/170.wav and the third is served from the cache,
// for two reads in all.
TEST_F(AssetStoreTest, SoundIsSharedAndAMissingOneIsAskedForAgain) {
    EXPECT_EQ(AssetStore::click(), nullptr);
    WriteSound(170);
    auto first = AssetStore::click();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(AssetStore::click(), first);
    EXPECT_EQ(AssetStore::ReadCount(), 2);
}

// The text is handed out by value, so changing the caller's copy leaves the cached "ball text" as
// it was.
TEST_F(AssetStoreTest, TextIsReadOnceAndCallersGetCopies) {
    WriteText(184, "ball text");
    std::string copy = AssetStore::mnewredball();
    copy.replace(0, 4, "peg ");
    EXPECT_EQ(AssetStore::mnewredball(), "ball text");
    EXPECT_EQ(AssetStore::ReadCount(), 1);
}

// Unlike pictures and sounds, a failed text read is cached as empty. The file written afterwards
// is never read, and the count stays at 1.
TEST_F(AssetStoreTest, MissingTextIsCachedEmptyAndNotAskedForAgain) {
    EXPECT_EQ(AssetStore::mbase(), "");
    WriteText(168, "arrived too late");
    EXPECT_EQ(AssetStore::mbase(), "");
    EXPECT_EQ(AssetStore::ReadCount(), 1);
}

// Each accessor reads its own file: kind and number as in the item table.
struct Numbered {
    const char* name;
    int number;
    std::function<int()> read;  // what the accessor gave, as the number it carries
};

// -1 stands for a missing asset, so a file the accessor did not find fails the comparison instead
// of crashing the test.
int WidthOf(const std::shared_ptr<platform::Picture>& p) { return p ? p->Width() : -1; }
int NumberInText(const std::string& text) { return text.empty() ? -1 : std::stoi(text); }
int NumberInPath(const std::shared_ptr<platform::Sound>& s) {
    // Takes the number from the sound's file stem: ".../sounds/170.wav" gives 170.
    return s ? std::stoi(fs::path(s->Path().toStdString()).stem().string()) : -1;
}

TEST_F(AssetStoreTest, EveryAccessorReadsItsOwnKindAndNumber) {
    using namespace AssetStore;
    // Numbering restarts for each kind: pictures run 168 to 176, sounds 168 to 171 and texts 168
    // to 184, so one number can name three different files.
    const std::vector<Numbered> table{
        {"pground4", 168, [] { return WidthOf(pground4()); }},
        {"smallaboutpicture", 169, [] { return WidthOf(smallaboutpicture()); }},
        {"GameOptions", 170, [] { return WidthOf(GameOptions()); }},
        {"pp2wins", 171, [] { return WidthOf(pp2wins()); }},
        {"pp1wins", 172, [] { return WidthOf(pp1wins()); }},
        {"pGameOver", 173, [] { return WidthOf(pGameOver()); }},
        {"ptitlepic", 174, [] { return WidthOf(ptitlepic()); }},
        {"prainbow", 175, [] { return WidthOf(prainbow()); }},
        {"MakerLogo2x1", 176, [] { return WidthOf(MakerLogo2x1()); }},
        {"applause", 168, [] { return NumberInPath(applause()); }},
        {"laugh", 169, [] { return NumberInPath(laugh()); }},
        {"click", 170, [] { return NumberInPath(click()); }},
        {"birds", 171, [] { return NumberInPath(birds()); }},
        {"mbase", 168, [] { return NumberInText(mbase()); }},
        {"m3", 169, [] { return NumberInText(m3()); }},
        {"m2", 170, [] { return NumberInText(m2()); }},
        {"m1", 171, [] { return NumberInText(m1()); }},
        {"m0", 172, [] { return NumberInText(m0()); }},
        {"m4", 173, [] { return NumberInText(m4()); }},
        {"m5g", 174, [] { return NumberInText(m5g()); }},
        {"mPicnicTable", 175, [] { return NumberInText(mPicnicTable()); }},
        {"mg3", 176, [] { return NumberInText(mg3()); }},
        {"mg4", 177, [] { return NumberInText(mg4()); }},
        {"mc3", 178, [] { return NumberInText(mc3()); }},
        {"mTOWER", 179, [] { return NumberInText(mTOWER()); }},
        {"mbird3", 180, [] { return NumberInText(mbird3()); }},
        {"mhand2", 181, [] { return NumberInText(mhand2()); }},
        {"mdfly2", 182, [] { return NumberInText(mdfly2()); }},
        {"mWhitePeg", 183, [] { return NumberInText(mWhitePeg()); }},
        {"mnewredball", 184, [] { return NumberInText(mnewredball()); }},
    };
    // Every file exists before any accessor runs. Each text holds its own number, so for example
    // models/177.3dmf reads as 177.
    for (int n = 168; n <= 176; ++n) WritePicture(n);
    for (int n = 168; n <= 171; ++n) WriteSound(n);
    for (int n = 168; n <= 184; ++n) WriteText(n, std::to_string(n));
    for (const Numbered& row : table) EXPECT_EQ(row.read(), row.number) << row.name;
}

TEST_F(AssetStoreTest, ReleaseAllGoesInItemOrderAndKeepsTextsMarkedLoaded) {
    const std::vector<std::string> itemOrder{
        "pground4", "mbase", "applause", "laugh", "click", "birds", "smallaboutpicture", "GameOptions",
        "m3", "m2", "m1", "m0", "m4", "m5g", "mPicnicTable", "mg3", "mg4", "mc3", "mTOWER", "mbird3",
        "mhand2", "mdfly2", "mWhitePeg", "mnewredball", "pp2wins", "pp1wins", "pGameOver", "ptitlepic",
        "prainbow", "MakerLogo2x1"};
    // Only ptitlepic and mWhitePeg are loaded, yet the expected list names all thirty items. So
    // ReleaseAll reports items whether or not they were loaded.
    WritePicture(174);
    WriteText(183, "peg");
    auto title = AssetStore::ptitlepic();
    std::weak_ptr<platform::Picture> watched = title;
    // After this reset the store holds the only reference to the title picture. Its expiry after
    // ReleaseAll shows that the store let go of it.
    title.reset();
    EXPECT_EQ(AssetStore::mWhitePeg(), "peg");

    std::vector<std::string> released;
    // The observer receives each item's name as it is released, which builds the order checked
    // below.
    AssetStore::SetReleaseObserver([&](std::string_view name) { released.emplace_back(name); });
    AssetStore::ReleaseAll();

    EXPECT_EQ(released, itemOrder);
    EXPECT_TRUE(watched.expired());
    const int reads = AssetStore::ReadCount();
    EXPECT_EQ(AssetStore::mWhitePeg(), "");  // emptied, and not read again
    // The text stays marked as loaded after release, so asking for it again costs no read.
    EXPECT_EQ(AssetStore::ReadCount(), reads);
}

}  // namespace
