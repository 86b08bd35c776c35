#include "support/Harness.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace kw::test {
namespace {

// Counts the font changes that reach a line editor holding a text: each lays the text out again.
struct TextRelayouts : QObject
{
    int count = 0;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::FontChange)
            if (auto *line = qobject_cast<QLineEdit *>(o); line && !line->text().isEmpty()) ++count;
        return false;
    }
};

// A text box's designed text is laid out once, in the box's own font, never first in the
// application's.
TEST(TextBoxFont, TheDesignedTextIsLaidOutInTheBoxsFontOnly)
{
    Harness h;
    forms::Form f(h.services, "Box",
                  {.style = forms::WindowStyle::Dialog, .clientWidth = 3000, .clientHeight = 900}, [] {
                      return std::vector<forms::Design>{{.kind = forms::Kind::TextBox,
                                                         .name = "Text1",
                                                         .caption = "600",
                                                         .width = 3000,
                                                         .height = 600,
                                                         .font = {"Tahoma", 12, true}}};
                  });
    TextRelayouts relayouts;
    QCoreApplication::instance()->installEventFilter(&relayouts);
    f.load();
    QCoreApplication::instance()->removeEventFilter(&relayouts);
    EXPECT_EQ(relayouts.count, 0);
    auto *line = f.window()->findChild<QLineEdit *>("Text1");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text(), "600");
    EXPECT_EQ(line->font(), forms::makeFont({"Tahoma", 12, true}));
    f.unload();
    flushDeletes();
}

} // namespace
} // namespace kw::test
