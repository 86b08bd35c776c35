// The reference of the start-up benchmark: the smallest Qt Widgets program that shows a window
// of the title screen's size with one label, reporting its first paint the way the game does.
#include "app/FirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication qapp(argc, argv);
    kw::quitAtFirstPaintIfAsked();
    QWidget window;
    window.resize(372, 438);
    QLabel label("Kwimbo!", &window);
    label.setGeometry(0, 0, 372, 40);
    label.setAlignment(Qt::AlignCenter);
    window.show();
    return QApplication::exec();
}
