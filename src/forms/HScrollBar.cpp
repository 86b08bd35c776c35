#include "forms/HScrollBar.h"

#include "forms/Classic.h"
#include "forms/Form.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <algorithm>
#include <utility>

namespace kw::forms {
namespace {

// The classic geometry: square arrow buttons at the ends and a thumb as long as the page is
// to the range, at least kMinThumbPx. The scroll bar's clicks and drags go by these
// rectangles too, so what is drawn is what takes the mouse.
class ClassicScrollBarStyle : public QProxyStyle
{
  public:
    static constexpr int kMinThumbPx = 8;

    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex *opt, SubControl sc,
                         const QWidget *w) const override
    {
        const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(opt);
        if (cc != CC_ScrollBar || !bar || bar->orientation != Qt::Horizontal)
            return QProxyStyle::subControlRect(cc, opt, sc, w);
        const QRect r = bar->rect;
        const int button = std::min(r.height(), r.width() / 2);
        const QRect groove(r.left() + button, r.top(), std::max(0, r.width() - 2 * button), r.height());
        const int range = bar->maximum - bar->minimum;
        int thumb = range > 0 ? static_cast<int>(static_cast<qint64>(groove.width()) * bar->pageStep /
                                                 (static_cast<qint64>(range) + bar->pageStep))
                              : 0;
        thumb = range > 0 ? std::clamp(thumb, std::min(kMinThumbPx, groove.width()), groove.width()) : 0;
        const int at =
            groove.left() + sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition,
                                                    groove.width() - thumb, bar->upsideDown);
        switch (sc) {
        case SC_ScrollBarSubLine:
            return QRect(r.left(), r.top(), button, r.height());
        case SC_ScrollBarAddLine:
            return QRect(r.right() - button + 1, r.top(), button, r.height());
        case SC_ScrollBarGroove:
            return groove;
        case SC_ScrollBarSlider:
            return QRect(at, r.top(), thumb, r.height());
        case SC_ScrollBarSubPage:
            return QRect(groove.left(), r.top(), at - groove.left(), r.height());
        case SC_ScrollBarAddPage:
            return QRect(at + thumb, r.top(), groove.right() + 1 - at - thumb, r.height());
        default:
            return {};
        }
    }

    SubControl hitTestComplexControl(ComplexControl cc, const QStyleOptionComplex *opt, const QPoint &pt,
                                     const QWidget *w) const override
    {
        if (cc != CC_ScrollBar) return QProxyStyle::hitTestComplexControl(cc, opt, pt, w);
        for (SubControl sc : {SC_ScrollBarSlider, SC_ScrollBarSubLine, SC_ScrollBarAddLine,
                              SC_ScrollBarSubPage, SC_ScrollBarAddPage})
            if (subControlRect(cc, opt, sc, w).contains(pt)) return sc;
        return SC_None;
    }

    int styleHint(StyleHint hint, const QStyleOption *opt, const QWidget *w,
                  QStyleHintReturn *ret) const override
    {
        // The classic bar scrolls by pages on a click in the track, and never hides itself.
        if (hint == SH_ScrollBar_LeftClickAbsolutePosition || hint == SH_ScrollBar_Transient) return 0;
        return QProxyStyle::styleHint(hint, opt, w, ret);
    }
};

QStyle *classicScrollBarStyle()
{
    // One for every scroll bar, alive as long as the program.
    static QStyle *const style = new ClassicScrollBarStyle;
    return style;
}

// A checker of two colours, one pixel each, as the classic look fills a scroll bar's track.
QBrush checker(uint32_t a, uint32_t b)
{
    QImage img(2, 2, QImage::Format_RGB32);
    img.setPixelColor(0, 0, toQColor(a));
    img.setPixelColor(1, 1, toQColor(a));
    img.setPixelColor(1, 0, toQColor(b));
    img.setPixelColor(0, 1, toQColor(b));
    return QBrush(img);
}

// An arrow, four pixels from its tip to its base of seven, centred in r.
void drawArrow(QPainter &p, const QRect &r, bool left, uint32_t colour)
{
    constexpr int kLength = 4;
    // The right arrow is the left one mirrored.
    const int inset = (r.width() - kLength) / 2;
    const int tipX = left ? r.left() + inset : r.right() - inset;
    const int midY = r.top() + (r.height() - 1) / 2;
    for (int k = 0; k < kLength; ++k)
        p.fillRect(QRect(left ? tipX + k : tipX - k, midY - k, 1, 2 * k + 1), toQColor(colour));
}

// A scroll bar painted the classic way: raised arrow buttons (flat while pressed) and
// thumb in the button face over a checkered track.
class ClassicScrollBar : public QScrollBar
{
  public:
    ClassicScrollBar(Qt::Orientation o, QWidget *parent) : QScrollBar(o, parent)
    {
        setStyle(classicScrollBarStyle());
    }

  protected:
    // Which part the mouse holds down: Qt keeps it to itself and tells its own painting only.
    void mousePressEvent(QMouseEvent *e) override
    {
        if (e->button() == Qt::LeftButton && e->buttons() == Qt::LeftButton && maximum() != minimum()) {
            held_ = partAt(e->position().toPoint());
            outside_ = false;
        }
        QScrollBar::mousePressEvent(e);
    }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        // Off the part it holds, the part shows raised again, and stops, as Qt's own bar does.
        if (held_ != QStyle::SC_None && held_ != QStyle::SC_ScrollBarSlider) {
            const bool outside = partAt(e->position().toPoint()) != held_;
            if (outside != outside_) {
                outside_ = outside;
                update();
            }
        }
        QScrollBar::mouseMoveEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        if (e->button() == Qt::LeftButton) {
            held_ = QStyle::SC_None;
            update();
        }
        QScrollBar::mouseReleaseEvent(e);
    }

    // Qt's scroll bar turns Left and Right around; the classic one steps the way the key points.
    void keyPressEvent(QKeyEvent *e) override
    {
        static constexpr std::pair<int, SliderAction> kKeys[] = {
            {Qt::Key_Left, SliderSingleStepSub}, {Qt::Key_Right, SliderSingleStepAdd},
            {Qt::Key_PageUp, SliderPageStepSub}, {Qt::Key_PageDown, SliderPageStepAdd},
            {Qt::Key_Home, SliderToMinimum},     {Qt::Key_End, SliderToMaximum}};
        for (const auto &[key, action] : kKeys) {
            if (e->key() != key) continue;
            // Sets the value at once, whatever the tracking: a key is a settled change.
            triggerAction(action);
            e->accept();
            return;
        }
        QWidget::keyPressEvent(e);
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QStyleOptionSlider opt;
        initStyleOption(&opt);
        const auto part = [&](QStyle::SubControl sc) {
            return style()->subControlRect(QStyle::CC_ScrollBar, &opt, sc, this);
        };
        const auto down = [&](QStyle::SubControl sc) { return held_ == sc && !outside_; };
        const bool enabled = isEnabled() && maximum() != minimum();

        p.fillRect(part(QStyle::SC_ScrollBarGroove), checker(kButtonHighlight, kButtonFace));
        // The part of the track held down shows dark, as it pages.
        for (QStyle::SubControl page : {QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarAddPage})
            if (down(page)) p.fillRect(part(page), checker(kButtonDarkShadow, kButtonShadow));

        for (QStyle::SubControl sc : {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine}) {
            const QRect r = part(sc);
            p.fillRect(r, toQColor(kButtonFace));
            QRect arrow = r;
            if (down(sc)) {
                drawRing(p, r, kButtonShadow, kButtonShadow);
                arrow.translate(1, 1);
            } else {
                drawEdge(p, r, Edge::Raised);
            }
            const bool left = sc == QStyle::SC_ScrollBarSubLine;
            if (enabled) {
                drawArrow(p, arrow, left, kWindowText);
            } else {
                drawArrow(p, arrow.translated(1, 1), left, kButtonHighlight);
                drawArrow(p, arrow, left, kGrayText);
            }
        }
        if (enabled) {
            const QRect thumb = part(QStyle::SC_ScrollBarSlider);
            p.fillRect(thumb, toQColor(kButtonFace));
            drawEdge(p, thumb, Edge::Raised);
        }
    }

  private:
    QStyle::SubControl partAt(QPoint at) const
    {
        QStyleOptionSlider opt;
        initStyleOption(&opt);
        return style()->hitTestComplexControl(QStyle::CC_ScrollBar, &opt, at, this);
    }

    QStyle::SubControl held_ = QStyle::SC_None;
    bool outside_ = false;
};

} // namespace

void HScrollBar::createWidget(QWidget *parent)
{
    auto *w = new ClassicScrollBar(Qt::Horizontal, parent);
    w->setTracking(false);
    // The classic bar is a tab stop: a click gives it the focus and it answers the keys.
    w->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(w, &QScrollBar::valueChanged, [this](int v) { changed(v); });
    widget_ = w;
}

void HScrollBar::changed(int v)
{
    if (v == value_) return;
    value_ = v;
    if (!slot_.change) return;
    auto handler = slot_.change;
    const int idx = index_;
    form_.fire((slot_.name + "_Change").c_str(), [handler, idx] { handler(idx); });
}

void HScrollBar::setValue(int v)
{
    if (v < min_ || v > max_) throw GameError("Invalid property value");
    if (auto *w = qobject_cast<QScrollBar *>(widget_.data()))
        w->setValue(v); // reports the change through valueChanged
    else
        changed(v);
}

void HScrollBar::setRange(int min, int max)
{
    min_ = min;
    max_ = max;
    applyStyle();
    // A value outside the new range moves to its nearer end, and that is a change.
    if (value_ < std::min(min_, max_) || value_ > std::max(min_, max_))
        changed(std::clamp(value_, std::min(min_, max_), std::max(min_, max_)));
}

void HScrollBar::setSteps(int smallChange, int largeChange)
{
    small_ = smallChange;
    large_ = largeChange;
    applyStyle();
}

void HScrollBar::applyStyle()
{
    auto *w = qobject_cast<QScrollBar *>(widget_.data());
    if (!w) return;
    const QSignalBlocker block(w);
    w->setRange(min_, max_);
    w->setSingleStep(small_);
    w->setPageStep(large_);
    w->setValue(value_);
}

} // namespace kw::forms
