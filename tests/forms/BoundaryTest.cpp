#include "support/Child.h"
#include "support/Harness.h"

#include "forms/Form.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <new>
#include <stdexcept>

namespace kw::test {
namespace {

using forms::Design;
using forms::Kind;

// clang-format off
// A window whose every event throws what the game's code might: not only the game's own
// error type.
class Thrower : public forms::Form
{
  public:
    explicit Thrower(Services &s)
        : Form(s, "Thrower", {.clientWidth = 3000, .clientHeight = 3000, .icon = "Images\\icon.bmp"},
               [] { return std::vector<Design>{
                   {.kind = Kind::Label, .name = "Label1", .caption = "x", .left = 0, .top = 0, .width = 900,
                    .height = 450, .border = true},
                   {.kind = Kind::CheckBox, .name = "Check1", .left = 0, .top = 1500, .width = 1500, .height = 300},
                   {.kind = Kind::Timer, .name = "Timer1", .interval = 100},
               }; })
    {
        Label1.onClick([this] { ++events; throw std::bad_alloc(); });
        Check1.onClick([this] { ++events; throw std::length_error("too long"); });
        Timer1.onTimer([this] { ++events; throw std::bad_alloc(); });
    }
    int events = 0;
    bool loadThrows = false;
    forms::Ref<forms::Label> Label1{this, "Label1"};
    forms::Ref<forms::CheckBox> Check1{this, "Check1"};
    forms::Ref<forms::Timer> Timer1{this, "Timer1"};

  protected:
    void Form_Load() override
    {
        ++loads;
        if (loadThrows) throw std::bad_alloc();
    }

  public:
    int loads = 0;
};
// clang-format on

// Every way Qt enters the game's code (load, clicks, timers, the deferred icon) logs what is
// thrown and goes on.
TEST(EventBoundary, EveryExceptionIsLoggedAndTheProgramGoesOn)
{
    Harness h("/nowhere"); // no icon to read
    Thrower f(h.services);
    f.loadThrows = true;
    f.show();
    EXPECT_EQ(f.loads, 1);
    QCoreApplication::processEvents();
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(clickAt(*f.Label1));
        ASSERT_TRUE(clickAt(*f.Check1));
    }
    h.scheduler.advance(250);
    EXPECT_EQ(f.events, 6);
    f.unload();
    flushDeletes();
}

// The deferred icon load with memory exhausted (a 30 MB icon, the address space limited
// below that): the window goes on without its icon. Not under the sanitizers, whose memory
// map takes no such limit.
#if !defined(__SANITIZE_ADDRESS__)
TEST(EventBoundary, AnIconThatExhaustsMemoryIsPassedOver)
{
    QTemporaryDir data;
    const std::string dir = data.path().toStdString();
    std::filesystem::create_directory(dir + "/Images");
    writeLargeBmp(dir + "/Images/icon.bmp", 2500, 3000);
    Harness h(dir);
    Thrower f(h.services);
    const int rc = inChild(20, [&] {
        if (!limitMemoryToNowPlus(24 << 20)) return 9;
        f.show();
        QCoreApplication::processEvents();
        if (!f.window()->windowIcon().isNull()) return 8; // the limit did not bite
        return clickAt(*f.Label1) && f.events == 1 ? 0 : 1;
    });
    EXPECT_NE(rc, 8) << "the icon fitted in memory after all";
    EXPECT_EQ(rc, 0) << "99: the failure escaped into the event loop";
}
#endif

} // namespace
} // namespace kw::test
