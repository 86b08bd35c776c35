#include "core/FieldReader.h"

#include "core/GameError.h"
#include "core/Numeric.h"

#include <utility>

namespace kw {

namespace {

bool isBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

bool endsField(char ch)
{
    return ch == ',' || ch == '\r' || ch == '\n';
}

// The first separator at or after pos, or the size of the text.
std::size_t findSeparator(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && !endsField(text[pos]))
        ++pos;
    return pos;
}

// A field of at most four digits after an optional minus, as the number files hold: its value
// is read here directly, exactly as leadingValue and toInt16Checked would give it.
bool smallInteger(std::string_view field, int16_t &value)
{
    const bool negative = !field.empty() && field.front() == '-';
    if (negative) field.remove_prefix(1);
    if (field.empty() || field.size() > 4) return false;
    int v = 0;
    for (const char ch : field) {
        if (ch < '0' || ch > '9') return false;
        v = v * 10 + (ch - '0');
    }
    value = static_cast<int16_t>(negative ? -v : v);
    return true;
}

} // namespace

FieldReader::FieldReader(std::string text) : text_(std::move(text))
{
    // Editors may save UTF-8 with a byte-order mark; it is not part of the first field.
    if (text_.starts_with("\xEF\xBB\xBF")) pos_ = 3;
}

std::size_t FieldReader::skipBlanks(std::size_t pos) const
{
    while (pos < text_.size() && isBlank(text_[pos]))
        ++pos;
    return pos;
}

bool FieldReader::hasField() const
{
    return afterComma_ || skipBlanks(pos_) < text_.size();
}

std::size_t FieldReader::remainingFields() const
{
    FieldReader copy = *this;
    std::size_t count = 0;
    std::string scratch;
    while (copy.hasField()) {
        copy.nextField(scratch);
        ++count;
    }
    return count;
}

std::string_view FieldReader::nextField(std::string &scratch)
{
    if (!hasField()) throw GameError("input past end of file");
    const std::string_view text = text_;
    const std::size_t pos = skipBlanks(pos_);
    afterComma_ = false;
    std::string_view field;
    std::size_t end = pos;
    if (pos < text.size() && text[pos] == '"') {
        // Two double quotes inside a quoted field stand for one, so that any text can be written
        // and read back.
        const std::size_t from = pos + 1;
        std::size_t close = text.find('"', from);
        if (close != std::string_view::npos && close + 1 < text.size() && text[close + 1] == '"') {
            scratch.assign(text.substr(from, close - from));
            for (;;) {
                scratch += '"';
                const std::size_t next = close + 2;
                close = text.find('"', next);
                scratch.append(text.substr(next, close == std::string_view::npos ? close : close - next));
                if (close == std::string_view::npos || close + 1 >= text.size() || text[close + 1] != '"')
                    break;
            }
            field = scratch;
        } else {
            field = text.substr(from, close == std::string_view::npos ? close : close - from);
        }
        end = close == std::string_view::npos ? text.size() : findSeparator(text, close + 1);
    } else {
        end = findSeparator(text, pos);
        std::size_t last = end;
        while (last > pos && isBlank(text[last - 1]))
            --last;
        field = text.substr(pos, last - pos);
    }

    // Consume the separator that ended the field.
    if (end >= text.size()) {
        pos_ = text.size();
    } else if (text[end] == ',') {
        pos_ = end + 1;
        afterComma_ = true;
    } else if (text[end] == '\r') {
        pos_ = end + 1;
        if (pos_ < text.size() && text[pos_] == '\n') ++pos_;
    } else {
        pos_ = end + 1;
    }
    return field;
}

std::string FieldReader::readField()
{
    std::string scratch;
    const std::string_view field = nextField(scratch);
    if (field.data() == scratch.data()) return scratch;
    return std::string(field);
}

int16_t FieldReader::readInt16()
{
    std::string scratch;
    const std::string_view field = nextField(scratch);
    int16_t value = 0;
    if (smallInteger(field, value)) return value;
    return toInt16Checked(leadingValue(field));
}

double FieldReader::readNumber()
{
    std::string scratch;
    return leadingValue(nextField(scratch));
}

} // namespace kw
