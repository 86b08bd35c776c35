#include "support/Harness.h"

#include "forms/Form.h"

#include <QCoreApplication>
#include <QTest>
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
        : Form(s, "Thrower", {.clientWidth = 3000, .clientHeight = 3000, .icon = "Images\\no-such-icon.png"},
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
        if (loadThrows) throw std::bad_alloc();
    }
};
// clang-format on

// Every way Qt enters the game's code (load, clicks, timers, the deferred icon) logs what is
// thrown and goes on.
TEST(EventBoundary, EveryExceptionIsLoggedAndTheProgramGoesOn)
{
    Harness h;
    Thrower f(h.services);
    f.loadThrows = true;
    f.show();
    QCoreApplication::processEvents(); // the icon, which cannot be read
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(clickAt(*f.Label1));
        ASSERT_TRUE(clickAt(*f.Check1));
    }
    h.scheduler.advance(250);
    EXPECT_EQ(f.events, 6);
    f.unload();
    flushDeletes();
}

} // namespace
} // namespace kw::test
