/*
 * Gives the tests their file trees, their view of what the game played and wrote, and their
 * control over Qt's event loop. One kind of tree is a full copy of the built data, the other a
 * small one generated on the spot; both live in temporary folders that go away with their owner,
 * so a test may damage them freely. Names in the game's backslash form are turned into real paths
 * in one helper that both trees use.
 */
#include "support/Harness.h"

#include "core/MediaFiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <algorithm>
#include <fstream>

namespace kw::test {

namespace {

// A file of a tree, given as the game names it (backslashes) or as a relative path.
std::string inTree(const std::string &root, std::string rel)
{
    // "Images\\logo2.jpg" under root "/tmp/x" becomes "/tmp/x/Images/logo2.jpg"; a path with
    // forward slashes passes unchanged.
    std::replace(rel.begin(), rel.end(), '\\', '/');
    return root + "/" + rel;
}

} // namespace

void flushDeletes()
{
    // Sent explicitly because processEvents, called outside a running event loop, does not deliver
    // deferred deletions.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void processEventsFor(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

std::vector<std::string> Harness::soundNames() const
{
    std::vector<std::string> names;
    for (const auto &p : sound.played) {
        // "wav/click.wav" has its last slash at 3, leaving "click.wav", which loses four
        // characters and becomes "click". A path without a slash is taken whole.
        auto slash = p.find_last_of('/');
        std::string base = p.substr(slash == std::string::npos ? 0 : slash + 1);
        if (base.size() > 4 && base.substr(base.size() - 4) == ".wav") base.resize(base.size() - 4);
        names.push_back(base);
    }
    return names;
}

std::string Harness::userFile(const std::string &name) const
{
    std::ifstream in(paths.resolve(name), std::ios::binary);
    // A marker instead of an empty string, so that a test can tell an absent file from an empty
    // one.
    if (!in) return "<missing>";
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Harness::writeUserFile(const std::string &name, const std::string &content) const
{
    std::ofstream(paths.resolve(name), std::ios::binary) << content;
}

DataCopy::DataCopy()
{
    // The temporary folder already exists, as members are built before this body runs, so the
    // tree's contents land directly in it.
    std::filesystem::copy(KW_BUILD_DATA_DIR, dir.path().toStdString(),
                          std::filesystem::copy_options::recursive);
}

void DataCopy::remove(const std::string &rel) const
{
    std::filesystem::remove(file(rel));
}

std::string DataCopy::file(const std::string &rel) const
{
    return inTree(path(), rel);
}

void DataCopy::write(const std::string &rel, const std::string &content) const
{
    std::ofstream(file(rel), std::ios::binary) << content;
}

void AppTest::click(forms::Control &c)
{
    // A failed ASSERT leaves this function only; the calling test goes on.
    ASSERT_TRUE(clickAt(c)) << c.name() << " is not on screen";
}

} // namespace kw::test

namespace kw::test {

// Seven fields to a row, one for each language. A negative `fields` sets no limit; otherwise the
// text stops before the next comma, so table('T', 2, 3) gives "T0.1,T1.1,T2.1" with no line end.
std::string FixtureTree::table(char prefix, int rows, int fields)
{
    std::string out;
    int n = 0;
    for (int row = 1; row <= rows; ++row) {
        for (int lang = 0; lang <= 6; ++lang) {
            if (fields >= 0 && n == fields) return out;
            if (lang) out += ",";
            out += std::string(1, prefix) + std::to_string(lang) + "." + std::to_string(row);
            ++n;
        }
        out += "\r\n";
    }
    return out;
}

FixtureTree::FixtureTree()
{
    const std::string root = path();
    // The folders come first, since an ofstream does not create them and would fail silently.
    std::filesystem::create_directories(root + "/text");
    std::filesystem::create_directories(root + "/Images");
    write("text/text.csv", table('T', 40));
    write("text/rules.csv", table('R', 64));
    std::filesystem::copy_file(std::string(KW_SOURCE_DATA_DIR) + "/connarray.dat", root + "/connarray.dat");
    QImage pic(320, 240, QImage::Format_RGB32);
    pic.fill(QColor(10, 120, 30));
    pic.save(QString::fromStdString(inTree(root, media::kTitle)));
    // scaled() ignores the aspect ratio by default, so the 320 x 240 picture becomes exactly 100 x
    // 139.
    pic.scaled(100, 139).save(QString::fromStdString(inTree(root, media::kLogo)));
}

void FixtureTree::write(const std::string &rel, const std::string &content) const
{
    std::ofstream(inTree(path(), rel), std::ios::binary) << content;
}

void FixtureTree::remove(const std::string &rel) const
{
    std::filesystem::remove(inTree(path(), rel));
}

} // namespace kw::test
