#include "app/NoDisplay.h"

#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace kw {
namespace {

struct Held
{
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString message;
};

QtMessageHandler previous = nullptr;
std::vector<Held> held;

void holdOrSay(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        held.push_back({type, context.file, context.function, context.category, context.line, message});
        return;
    }
    // The only fatal message before the platform is up is the one of a platform that failed.
    const QByteArray display = qgetenv("DISPLAY");
    std::fprintf(stderr, "kwimbo: cannot open a display (%s); the game needs one, or run it under xvfb-run\n",
                 display.isEmpty() ? "DISPLAY is not set" : ("DISPLAY is " + display).constData());
    std::_Exit(1);
}

// Runs in the QApplication's constructor, once its platform is up.
void release()
{
    qInstallMessageHandler(previous);
    for (const Held &h : held) {
        const QMessageLogContext context(h.file.constData(), h.line, h.function.constData(),
                                         h.category.constData());
        previous(h.type, context, h.message);
    }
    held.clear();
}

} // namespace

void sayWhenNoDisplay()
{
    previous = qInstallMessageHandler(holdOrSay);
    qAddPreRoutine(release);
}

} // namespace kw
