/*
 * Copies a game window into plain Qt labels in two steps. mirrorOf reads the form into a Mirror of
 * simple values, and buildPlain makes a widget from that Mirror without touching the form again.
 * Pictures travel between the two as files, so the temporary directory must still exist when
 * buildPlain runs. The pieces keep their order, background first, because a later label is stacked
 * over an earlier one.
 */
#include "support/PlainMirror.h"

#include "forms/Form.h"
#include "forms/FormWindow.h"
#include "forms/Image.h"
#include "forms/Style.h"

#include <QHash>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

namespace kw::bench {
namespace {

QString pictureFile(const QImage &image, QTemporaryDir &dir, const QString &prefix,
                    QHash<qint64, QString> &saved)
{
    // Copies of one QImage share a cache key, so a picture used by several controls is written
    // once. The count of saved files numbers the next: with prefix "a" and two files saved, the
    // third is a-picture2.bmp.
    auto it = saved.find(image.cacheKey());
    if (it != saved.end()) return *it;
    const QString path = dir.filePath(QString("%1-picture%2.bmp").arg(prefix).arg(saved.size()));
    image.save(path, "BMP");
    return *saved.insert(image.cacheKey(), path);
}

} // namespace

Mirror mirrorOf(kw::forms::Form &form, QTemporaryDir &dir, const QString &prefix)
{
    using namespace kw::forms;
    Mirror m;
    QWidget *client = form.clientWidget();
    m.size = client->size();
    m.back = toQColor(form.backColor());
    QHash<qint64, QString> saved;
    if (const QImage *bg = form.backgroundPicture()) {
        Piece p;
        p.rect = QRect(QPoint(0, 0), bg->size());
        p.picture = pictureFile(*bg, dir, prefix, saved);
        m.pieces.push_back(p);
    }
    auto *window = dynamic_cast<FormWindow *>(form.window());
    for (const auto &c : window->controls) {
        QWidget *w = c->widget();
        if (!w) continue; // a timer
        Piece p;
        p.rect = QRect(w->mapTo(client, QPoint(0, 0)), w->size());
        // Asks whether the control would show if the client were shown, so a form that is itself
        // hidden still gives the right answer.
        p.visible = w->isVisibleTo(client);
        p.text = QString::fromStdString(c->caption());
        p.font = makeFont(c->font());
        p.fore = toQColor(c->foreColor());
        p.back = toQColor(c->backColor());
        p.opaque = c->backOpaque();
        p.border = c->border();
        p.wrap = c->kind() == Kind::Label;
        p.align = Qt::AlignTop | (c->alignment() == Align::Center  ? Qt::AlignHCenter
                                  : c->alignment() == Align::Right ? Qt::AlignRight
                                                                   : Qt::AlignLeft);
        if (c->kind() == Kind::Image) {
            const auto &image = static_cast<Image &>(*c).picture();
            // Without a picture the path stays empty, and buildPlain then takes its text branch.
            if (!image.isNull()) p.picture = pictureFile(image, dir, prefix, saved);
        }
        m.pieces.push_back(p);
    }
    return m;
}

std::unique_ptr<QWidget> buildPlain(const Mirror &m)
{
    auto window = std::make_unique<QWidget>();
    window->resize(m.size);
    QPalette wp = window->palette();
    wp.setColor(QPalette::Window, m.back);
    window->setPalette(wp);
    for (const Piece &p : m.pieces) {
        // The window owns its labels, so freeing the returned pointer frees them too.
        auto *label = new QLabel(window.get());
        label->setGeometry(p.rect);
        if (!p.picture.isEmpty()) {
            label->setPixmap(QPixmap(p.picture)); // read once, then from the pixmap cache
        } else {
            label->setText(p.text);
            label->setFont(p.font);
            label->setAlignment(p.align);
            label->setWordWrap(p.wrap);
            QPalette pal = label->palette();
            pal.setColor(QPalette::WindowText, p.fore);
            pal.setColor(QPalette::Window, p.back);
            label->setPalette(pal);
            // The back colour set above is painted only when this is on; otherwise what lies
            // behind shows through.
            label->setAutoFillBackground(p.opaque);
            if (p.border) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        }
        label->setVisible(p.visible);
    }
    return window;
}

} // namespace kw::bench
