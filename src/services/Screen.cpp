/*
 * Reports the primary screen's size at 15 twips to the pixel, or 800 by 600 pixels when there is
 * no screen, and switches the wait cursor.
 */
#include "services/Screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace kw {

float QtScreen::widthTwips() const
{
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->geometry().width() * 15.0f : 800 * 15.0f;
}

float QtScreen::heightTwips() const
{
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->geometry().height() * 15.0f : 600 * 15.0f;
}

void QtScreen::setBusy(bool busy)
{
    // Qt stacks override cursors, so a repeated value is dropped to keep one restore for each set.
    if (busy == busy_) return;
    busy_ = busy;
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

} // namespace kw
