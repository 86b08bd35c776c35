#include "forms/TextBox.h"

#include "forms/Classic.h"
#include "forms/Form.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QValidator>
#include <algorithm>

namespace kw::forms {

namespace {
// The sunken edge, and the line editor's own one-pixel margin above the text.
constexpr int kEdgePx = 2;
constexpr int kLineEditMarginPx = 1;
bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// Keeps a text on one line, as a single-line edit box does with a paste or a drop: of what
// was put in before the cursor only the first line stays, and no control character at all.
// The text held no line end before, so what lies from its first line end up to the cursor is
// the rest of what was put in.
void keepOneLine(QString &text, int &cursor)
{
    const auto br = std::find_if(text.cbegin(), text.cend(), isLineBreak) - text.cbegin();
    if (br < text.size()) {
        const qsizetype end = cursor > br ? cursor : text.size();
        text.remove(br, end - br);
        cursor = static_cast<int>(br);
    }
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        if (text.at(i).category() != QChar::Other_Control) continue;
        text.remove(i, 1);
        if (i < cursor) --cursor;
    }
}

class OneLine : public QValidator
{
  public:
    using QValidator::QValidator;
    State validate(QString &text, int &cursor) const override
    {
        keepOneLine(text, cursor);
        return Acceptable;
    }
};

} // namespace

// A line editor without a frame of its own inside a classic sunken edge, in the box's own
// colours.
class TextBoxWidget : public QLineEdit
{
  public:
    TextBoxWidget(TextBox &box, QWidget *parent) : QLineEdit(parent), box_(box)
    {
        setFrame(false);
        setValidator(new OneLine(this));
    }

  protected:
    void paintEvent(QPaintEvent *e) override
    {
        {
            QPainter p(this);
            p.fillRect(rect(), toQColor(box_.back_));
        }
        QLineEdit::paintEvent(e);
        QPainter p(this);
        drawEdge(p, rect(), Edge::Sunken);
    }
    void keyPressEvent(QKeyEvent *e) override
    {
        int code = 0;
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
            code = 13;
        else if (e->key() == Qt::Key_Backspace)
            code = 8;
        else if (e->text().size() == 1 && e->text().at(0).isPrint())
            code = e->text().at(0).unicode();
        if (code == 0 || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // Cursor keys, shortcuts and the like keep their usual meaning.
            QLineEdit::keyPressEvent(e);
            return;
        }
        e->accept();
        box_.typeKey(code);
    }

  private:
    TextBox &box_;
};

void TextBox::createWidget(QWidget *parent)
{
    auto *w = new TextBoxWidget(*this, parent);
    // In its own font first: a text set before it would be laid out in the application's.
    w->setFont(qfont());
    w->setText(QString::fromStdString(caption_));
    caption_ = w->text().toStdString();
    QObject::connect(w, &QLineEdit::textChanged, [this](const QString &t) { caption_ = t.toStdString(); });
    widget_ = w;
}

bool TextBox::filterKey(int &code)
{
    if (slot_.keyPress) {
        auto handler = slot_.keyPress;
        const int idx = index_;
        form_.fire((slot_.name + "_KeyPress").c_str(), [handler, idx, &code] { handler(idx, code); });
    }
    return code != 0;
}

void TextBox::typeKey(int code)
{
    if (!filterKey(code)) return;
    auto *w = qobject_cast<QLineEdit *>(widget_.data());
    if (!w || code == 13) return;
    if (code == 8) {
        w->backspace();
        return;
    }
    if (code >= 32 && code != 127 && code <= 0xFFFF) w->insert(QString(QChar(static_cast<char16_t>(code))));
}

std::string TextBox::text() const
{
    return caption_;
}

void TextBox::setText(const std::string &t)
{
    if (auto *w = qobject_cast<QLineEdit *>(widget_.data())) {
        w->setText(QString::fromStdString(t));
        caption_ = w->text().toStdString(); // the maximum length applies here too
        return;
    }
    QString text = QString::fromStdString(t);
    int cursor = static_cast<int>(text.size());
    keepOneLine(text, cursor);
    caption_ = text.toStdString();
}

void TextBox::setMaxLength(int n)
{
    maxLength_ = n;
    applyStyle();
}

void TextBox::applyStyle()
{
    auto *w = qobject_cast<QLineEdit *>(widget_.data());
    if (!w) return;
    w->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
    const QFont font = qfont();
    w->setFont(font);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, toQColor(back_));
    pal.setColor(QPalette::Text, toQColor(fore_));
    pal.setColor(QPalette::Highlight, toQColor(0x800000));
    pal.setColor(QPalette::HighlightedText, toQColor(kWindowBack));
    w->setPalette(pal);
    // The text stands at the top, its baseline the designed ascent below the edge, whatever
    // ascent the substitute face has.
    const int top = kEdgePx - kLineEditMarginPx + lineMetrics(font_).ascent - QFontMetrics(font).ascent();
    w->setTextMargins(kEdgePx, std::max(0, top), kEdgePx, 0);
    w->setAlignment(Qt::AlignTop | (align_ == Align::Left    ? Qt::AlignLeft
                                    : align_ == Align::Right ? Qt::AlignRight
                                                             : Qt::AlignHCenter));
}

} // namespace kw::forms
