/*
 * Constructs the 35 page windows and fills the table that finds them by set and page. The number
 * in each initialiser gives a window its language set, and row i of pages_ lists the five windows
 * of set i in reading order. The two must agree: a page button looks for its neighbour in the row
 * of its own set, so a window in the wrong row would send the reader into another language.
 */
#include "rules/RulesGuide.h"

namespace kw {
namespace {
// Keeps the initialiser list short. The index runs from 0 to 6: English, French, German, Spanish,
// Italian, Dutch, Welsh.
const RulesSet &set(int i)
{
    return RulesSet::of(i);
}
} // namespace

// clang-format off
RulesGuide::RulesGuide(App &a)
    : Kwimborules(a, set(0)), Kwimborulesfr(a, set(1)), Kwimborulesge(a, set(2)), Kwimborulessp(a, set(3)),
      Kwimborulesit(a, set(4)), Kwimborulesdu(a, set(5)), Kwimboruleswe(a, set(6)),
      Kwimborules2(a, set(0)), Kwimborules2fr(a, set(1)), Kwimborules2ge(a, set(2)), Kwimborules2sp(a, set(3)),
      Kwimborules2it(a, set(4)), Kwimborules2du(a, set(5)), Kwimborules2we(a, set(6)),
      Kwimborules2b(a, set(0)), Kwimborules2bfr(a, set(1)), Kwimborules2bge(a, set(2)),
      Kwimborules2bsp(a, set(3)), Kwimborules2bit(a, set(4)), Kwimborules2bdu(a, set(5)),
      Kwimborules2bwe(a, set(6)),
      Kwimborules3(a, set(0)), Kwimborules3fr(a, set(1)), Kwimborules3ge(a, set(2)), Kwimborules3sp(a, set(3)),
      Kwimborules3it(a, set(4)), Kwimborules3du(a, set(5)), Kwimborules3we(a, set(6)),
      Kwimborules4(a, set(0)), Kwimborules4fr(a, set(1)), Kwimborules4ge(a, set(2)), Kwimborules4sp(a, set(3)),
      Kwimborules4it(a, set(4)), Kwimborules4du(a, set(5)), Kwimborules4we(a, set(6)),
      pages_{{
          {&Kwimborules, &Kwimborules2, &Kwimborules2b, &Kwimborules3, &Kwimborules4},
          {&Kwimborulesfr, &Kwimborules2fr, &Kwimborules2bfr, &Kwimborules3fr, &Kwimborules4fr},
          {&Kwimborulesge, &Kwimborules2ge, &Kwimborules2bge, &Kwimborules3ge, &Kwimborules4ge},
          {&Kwimborulessp, &Kwimborules2sp, &Kwimborules2bsp, &Kwimborules3sp, &Kwimborules4sp},
          {&Kwimborulesit, &Kwimborules2it, &Kwimborules2bit, &Kwimborules3it, &Kwimborules4it},
          {&Kwimborulesdu, &Kwimborules2du, &Kwimborules2bdu, &Kwimborules3du, &Kwimborules4du},
          {&Kwimboruleswe, &Kwimborules2we, &Kwimborules2bwe, &Kwimborules3we, &Kwimborules4we},
      }}
{
}
// clang-format on

} // namespace kw
