#include "core/MediaFiles.h"
#include "fuzz/FileFuzz.h"
#include "support/BmpFile.h"

#include <QImage>
#include <filesystem>

namespace kw::fuzz {
namespace {

constexpr uint64_t kVariants = 1000;
// A picture once read stays cached under its path for the run, so the windows see each
// variant under a path of its own; these many are shown in a window, the rest decoded.
constexpr uint64_t kShownInAWindow = 150;

// Whether the game can read the bytes as a picture: its own bitmap reader, then Qt's.
bool decodes(const Variant &v)
{
    if (v.standing != Standing::Bytes && !(v.standing == Standing::Unreadable && unreadableIsRead()))
        return false;
    const QByteArray bytes(v.bytes.data(), static_cast<qsizetype>(v.bytes.size()));
    const QImage img = kw::test::readBmpFile(bytes);
    if (!img.isNull()) {
        // The direct reader only takes files whose pixels are all there.
        EXPECT_LE(static_cast<qsizetype>(img.width()) * img.height() * 3, bytes.size());
        return true;
    }
    return !QImage::fromData(bytes).isNull();
}

class PictureFuzz : public FileFuzz
{
  protected:
    // Makes a fresh App whose data tree is the copy seen through a link of its own.
    void freshAppFor(uint64_t index)
    {
        app.reset();
        h.reset();
        kw::test::flushDeletes();
        const std::string link = links.path().toStdString() + "/" + std::to_string(index);
        std::filesystem::create_directory_symlink(data.path(), link);
        h = std::make_unique<kw::test::Harness>(link);
        app = std::make_unique<App>(h->services);
    }
    QTemporaryDir links;
};

// The title picture: a damaged one ends the title screen's load step with the board-sized
// fallback, before the neighbour table is read.
TEST_F(PictureFuzz, TitlePictureLoadsOrTheTitleFallsBack)
{
    fuzz(media::kTitle, dataFile(media::kTitle), kVariants, [&](const Variant &v, uint64_t i) {
        const bool ok = decodes(v);
        if (i >= kShownInAWindow) return;
        freshAppFor(i);
        app->start();
        EXPECT_EQ(fellBack(app->Titlefrm), !ok);
        EXPECT_EQ(app->module1.connArray[0][0] != 0, ok);
        EXPECT_EQ(app->Titlefrm.Picture1->hasPicture(), ok);
        paintNow(app->Titlefrm, 0);
    });
}

// The logo: a damaged one ends the teachers' page's and the set-up screen's load steps with
// the fallback; the set-up screen stays usable.
TEST_F(PictureFuzz, LogoLoadsOrTheWindowsFallBack)
{
    fuzz(media::kLogo, dataFile(media::kLogo), kVariants, [&](const Variant &v, uint64_t i) {
        const bool ok = decodes(v);
        if (i >= kShownInAWindow) return;
        freshAppFor(i);
        app->TeacherGuide.show();
        EXPECT_EQ(fellBack(app->TeacherGuide), !ok);
        paintNow(app->TeacherGuide, 0);
        app->Startplay2.show();
        EXPECT_EQ(fellBack(app->Startplay2), !ok);
        EXPECT_TRUE(kw::test::clickAt(app->Startplay2.Label1[1]));
        EXPECT_TRUE(app->kwi1.isVisible());
    });
}

} // namespace
} // namespace kw::fuzz
