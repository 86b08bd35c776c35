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
    while (copy.hasField()) {
        copy.readField();
        ++count;
    }
    return count;
}

std::string FieldReader::readField()
{
    if (!hasField()) throw GameError("input past end of file");
    std::size_t pos = skipBlanks(pos_);
    afterComma_ = false;
    std::string field;
    std::size_t end = pos;
    if (pos < text_.size() && text_[pos] == '"') {
        // Two double quotes inside a quoted field stand for one, so that any text can be written
        // and read back.
        std::size_t from = pos + 1;
        for (;;) {
            const std::size_t close = text_.find('"', from);
            if (close == std::string::npos) {
                field += text_.substr(from);
                end = text_.size();
                break;
            }
            field += text_.substr(from, close - from);
            if (close + 1 < text_.size() && text_[close + 1] == '"') {
                field += '"';
                from = close + 2;
                continue;
            }
            end = text_.find_first_of(",\r\n", close + 1);
            break;
        }
    } else {
        end = text_.find_first_of(",\r\n", pos);
        field = text_.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        while (!field.empty() && isBlank(field.back()))
            field.pop_back();
    }

    // Consume the separator that ended the field.
    if (end == std::string::npos || end >= text_.size()) {
        pos_ = text_.size();
    } else if (text_[end] == ',') {
        pos_ = end + 1;
        afterComma_ = true;
    } else if (text_[end] == '\r') {
        pos_ = end + 1;
        if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    } else {
        pos_ = end + 1;
    }
    return field;
}

int16_t FieldReader::readInt16()
{
    return toInt16Checked(readNumber());
}

double FieldReader::readNumber()
{
    return leadingValue(readField());
}

} // namespace kw
