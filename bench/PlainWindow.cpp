// The reference of the start-up benchmark: the smallest Qt Widgets program that shows a window
// of the title screen's size with one label and a button that changes the label, reporting its
// first paint and first click the way the game does.
#include "app/FirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication qapp(argc, argv);
    kw::quitAtFirstPaintIfAsked();
    QWidget window;
    window.setObjectName("window");
    window.resize(372, 438);
    QLabel label("Kwimbo!", &window);
    label.setObjectName("label");
    label.setGeometry(0, 0, 372, 40);
    label.setAlignment(Qt::AlignCenter);
    QPushButton button("OK", &window);
    button.setObjectName("button");
    button.setGeometry(68, 400, 113, 29);
    QObject::connect(&button, &QPushButton::clicked, &label, [&] { label.setText("Clicked"); });
    window.show();
    return QApplication::exec();
}
