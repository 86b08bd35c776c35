#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kw {

// Reads a text file field by field, the same way for every text file of the game:
// - leading blanks are skipped;
// - a field that begins with a double quote runs to the next double quote (commas, blanks and
//   line ends inside belong to it), two double quotes inside it standing for one; what follows
//   the closing quote up to the next comma or line end is dropped;
// - any other field runs to the next comma or line end, its trailing blanks dropped;
// - a line end (CR, LF or CR LF) ends a field like a comma and is consumed with it;
// - an empty line, two commas in a row, or a comma followed by a line end or by the end of the
//   text each give one empty field;
// - reading when no field is left throws GameError. Blanks alone after the last line end are
//   no field.
// Blanks are spaces and tabs. The text is UTF-8; the reader only looks at ASCII separators.
class FieldReader
{
  public:
    explicit FieldReader(std::string text);

    std::string readField();

    // The field as a decimal number: its leading numeric value (see leadingValue), so an empty
    // field or one that is not a number gives 0. A fractional value goes to the nearest whole
    // number, halves to the even one (2.5 gives 2, 3.5 gives 4). Throws GameError when the
    // result does not fit in 16 bits.
    int16_t readInt16();

    // The field's leading numeric value, unrounded.
    double readNumber();

    // True when readField() would return a field rather than throw.
    bool hasField() const;
    // The fields left to read.
    std::size_t remainingFields() const;

  private:
    std::size_t skipBlanks(std::size_t pos) const;
    // The next field, consumed with its separator: a view into the text where the field is a
    // run of it, else (a quoted field with doubled quotes) built in scratch.
    std::string_view nextField(std::string &scratch);

    std::string text_;
    std::size_t pos_ = 0;
    bool afterComma_ = false; // the last field ended at a comma, so one more field follows
};

} // namespace kw
