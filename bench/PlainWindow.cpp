// The reference of the start-up benchmark: the smallest Qt Widgets program that shows a window
// of the title screen's size with one label and a button that changes the label, reporting its
// first paint and first click the way the game does.
//
// Started as `kwplainwindow --setup <logo.jpg>`, the button instead does the title screen's
// "OK" the plain way: it makes and shows a full-screen backdrop and a window of the set-up
// screen's size with the same texts, fonts, check boxes, time box and logo in plain Qt widgets,
// all made in the click. The fonts and the JPEG reader are made once the first window is
// painted, as the game makes them, so that the click does the same work in both.
#include "app/FirstPaint.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <cstring>
#include <vector>

namespace {

const QColor kYellow(255, 255, 0), kBlack(0, 0, 0), kRed(255, 0, 0), kDarkBlue(0, 0, 0xC0),
    kBackdropBlue(0x31, 0x87, 0xD7);

QFont font(const char *family, int pixels, bool bold = true)
{
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// The set-up screen's fonts, in pixels at 96 dots per inch.
QFont tahoma(int pixels, bool bold = true)
{
    return font("Tahoma", pixels, bold);
}

QFont arial(int pixels, bool bold = true)
{
    return font("Arial", pixels, bold);
}

std::vector<QFont> setupFonts()
{
    return {QApplication::font(), tahoma(16),       tahoma(64), tahoma(9), arial(21), arial(16), arial(27),
            tahoma(35),           arial(11, false), arial(17)};
}

void colour(QWidget *w, const QColor &fore, const QColor &back, bool opaque)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, fore);
    p.setColor(QPalette::Text, fore);
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::Base, back);
    w->setPalette(p);
    w->setAutoFillBackground(opaque);
}

QLabel *label(QWidget *parent, const QString &text, const QRect &r, const QFont &f, const QColor &fore,
              Qt::Alignment align = Qt::AlignCenter)
{
    auto *l = new QLabel(text, parent);
    l->setGeometry(r);
    l->setFont(f);
    l->setAlignment(align);
    colour(l, fore, kDarkBlue, false);
    return l;
}

// The set-up screen's buttons are bordered labels, yellow on black.
QLabel *button(QWidget *parent, const QString &text, const QRect &r, const QFont &f)
{
    QLabel *l = label(parent, text, r, f, kYellow);
    colour(l, kYellow, kBlack, true);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    return l;
}

QCheckBox *checkBox(QWidget *parent, const QString &text, const QRect &r, bool checked)
{
    auto *c = new QCheckBox(text, parent);
    c->setGeometry(r);
    c->setFont(arial(16));
    c->setChecked(checked);
    colour(c, kYellow, kDarkBlue, false);
    QPalette p = c->palette(); // a black tick in a white box
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, kBlack);
    c->setPalette(p);
    return c;
}

QWidget *makeSetup(const QString &logo)
{
    auto *w = new QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    w->setObjectName("setup");
    w->setAttribute(Qt::WA_DeleteOnClose);
    colour(w, kYellow, kDarkBlue, true);
    w->resize(372, 438);
    w->move(w->screen()->geometry().center() - w->rect().center());

    auto *time = new QLineEdit("600", w);
    time->setGeometry(48, 216, 65, 27);
    time->setFont(tahoma(16));
    time->setMaxLength(4);
    colour(time, kYellow, kBlack, true);
    time->hide();
    label(w, "KWIMBO!", {8, 0, 357, 81}, tahoma(64), kRed);
    label(w, "\u2122", {328, 15, 17, 11}, tahoma(9), kBlack)->adjustSize();
    button(w, "The Rules", {16, 96, 193, 29}, arial(21));
    auto *picture = new QLabel(w);
    picture->setGeometry(240, 96, 100, 139);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(QPixmap(logo));
    checkBox(w, "Play Sound", {48, 136, 113, 25}, true);
    checkBox(w, "Timers On", {48, 160, 113, 25}, false);
    label(w, "Set Total Time Allowed", {8, 192, 208, 40}, arial(16), kYellow)->hide();
    label(w, "seconds", {120, 220, 66, 19}, arial(16), kYellow, Qt::AlignLeft | Qt::AlignTop)->hide();
    button(w, "High Scores", {216, 248, 145, 29}, arial(21));
    checkBox(w, "Hide Desktop", {48, 260, 129, 25}, true);
    label(w, "Select Number of Players", {8, 296, 359, 40}, arial(27), kYellow);
    for (int i = 0; i < 4; ++i)
        button(w, QString::number(i + 1), {48 + 74 * i, 340, 57, 49}, tahoma(35));
    label(w, "\u00A9 The Kwimbo! team", {32, 408, 225, 33}, arial(11, false), kYellow);
    button(w, "Exit", {272, 408, 89, 25}, arial(17));
    return w;
}

QWidget *makeBackdrop()
{
    auto *w = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint |
                                       Qt::WindowDoesNotAcceptFocus);
    w->setObjectName("backdrop");
    w->setAttribute(Qt::WA_DeleteOnClose);
    colour(w, kBlack, kBackdropBlue, true);
    w->setGeometry(w->screen()->geometry());
    return w;
}

} // namespace

int main(int argc, char **argv)
{
    const bool setup = argc > 2 && std::strcmp(argv[1], "--setup") == 0;
    // The game's own Tahoma, made bold at every size, as the game registers it at its start.
    if (setup) qputenv("QT_NO_SYNTHESIZED_BOLD_LIMIT", "1");
    QApplication qapp(argc, argv);
    const QString logo = setup ? QString::fromLocal8Bit(argv[2]) : QString();
    if (setup) QFontDatabase::addApplicationFont("/usr/share/wine/fonts/tahoma.ttf");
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
    std::vector<QFont> prepared;
    if (setup) {
        kw::whenFirstPaintedAndIdle(&window, [&prepared] {
            QBuffer none;
            QImageReader reader(&none, "jpeg");
            reader.setAutoDetectImageFormat(false);
            reader.canRead(); // makes the plug-in's reader, which loads it
            prepared = setupFonts();
            for (const QFont &f : prepared)
                QFontMetrics(f).height(); // makes the font's engine
        });
        QObject::connect(&button, &QPushButton::clicked, &window, [&] {
            makeBackdrop()->show();
            makeSetup(logo)->show();
            window.hide();
        });
    } else {
        QObject::connect(&button, &QPushButton::clicked, &label, [&] { label.setText("Clicked"); });
    }
    window.show();
    return QApplication::exec();
}
