#include "forms/CaptionText.h"

#include <QPainter>
#include <QTextLayout>
#include <cmath>
#include <vector>

namespace kw::forms {

namespace {
bool keepLayouts = true;
} // namespace

void CaptionText::setKeepLayouts(bool keep)
{
    keepLayouts = keep;
}

void CaptionText::update(const Params &params)
{
    if (keepLayouts && valid_ && params == params_) return;
    if (!keepLayouts || !fontValid_ || params.font != params_.font) {
        font_ = makeFont(params.font);
        metrics_ = lineMetrics(params.font);
        fontValid_ = true;
    }
    params_ = params;
    valid_ = true;
    ++layouts_;

    QString text = QString::fromStdString(params.text);
    // A caption from a damaged file may run to megabytes. No screen shows more than this many
    // characters of one caption, and laying out the rest would take minutes.
    constexpr qsizetype kMostShown = 1 << 16;
    if (text.size() > kMostShown)
        text.truncate(text.at(kMostShown - 1).isHighSurrogate() ? kMostShown - 1 : kMostShown);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    const QRect &box = params.box;
    constexpr int kSlackPx = 2;
    QTextLayout layout(text, font_);
    std::vector<QTextLine> lines;
    auto layOut = [&](bool wrap) {
        QTextOption option;
        option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
        if (!wrap) option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout.setTextOption(option);
        lines.clear();
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(wrap ? std::max(0, box.width()) : 0x01000000);
            lines.push_back(line);
        }
    };
    // A caption wraps when it may and holds a line break or is wider than its box. The width
    // is that of the unwrapped line, so the common caption on one line is laid out once.
    bool wrap = params.mayWrap && text.contains(QChar::LineSeparator);
    layOut(wrap);
    if (params.mayWrap && !wrap && !lines.empty() &&
        qRound(lines.front().naturalTextWidth()) > box.width() + kSlackPx) {
        layout.endLayout();
        layOut(wrap = true);
    }
    lineCount_ = std::max<int>(1, static_cast<int>(lines.size()));
    const int top = params.valign == VAlign::Top ? box.top() : box.top() + (box.height() - height()) / 2;
    qreal widest = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        QTextLine &line = lines[i];
        const qreal advance = line.horizontalAdvance();
        const qreal x = params.align == Align::Right    ? box.width() - advance
                        : params.align == Align::Center ? (box.width() - advance) / 2
                                                        : 0;
        const int baseline = top + metrics_.ascent + static_cast<int>(i) * metrics_.height;
        line.setPosition(QPointF(box.left() + x, baseline - line.ascent()));
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    width_ = static_cast<int>(std::ceil(widest));
    runs_ = layout.glyphRuns();
}

void CaptionText::draw(QPainter &p, QPoint offset) const
{
    for (const QGlyphRun &run : runs_)
        p.drawGlyphRun(offset, run);
}

} // namespace kw::forms
