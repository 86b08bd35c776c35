#include "fakes/UserClick.h"

#include "forms/Control.h"

#include <QTest>
#include <QWidget>

namespace kw::test {

bool clickAt(forms::Control &c)
{
    QWidget *w = c.widget();
    if (!w || !w->isVisible()) return false;
    // Whatever lies on top at the control's centre takes the click, as on a real screen.
    QWidget *top = w->window();
    const QPoint at = w->mapTo(top, QPoint(w->width() / 2, w->height() / 2));
    QWidget *target = top->childAt(at);
    if (!target) target = top;
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(top, at));
    return true;
}

} // namespace kw::test
