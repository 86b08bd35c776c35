#include "board/kwi1Layout.h"

namespace kw {
namespace {

constexpr float K = kwi1Layout::kKeep;
constexpr float C = kwi1Layout::kAsCheatChart;

// Columns as in Fix: Label2 left; Label14 left, width, font; dice lefts (0,2) and (1,3);
// Label10 font; Throw Dice font, left, width; Label13 left, width.
constexpr std::array<kwi1Layout::Fix, 6> kFixes{{
    {4560, 1080, K, K, 1440, 2040, 11, 12, C, C, K, K},             // French
    {4560, 1080, K, 10, 1440, 2040, K, K, C, C, K, K},              // German
    {4800, 1080, 2055, 10, K, K, K, 14, K, K, K, K},                // Spanish
    {4800, K, K, K, K, K, K, K, K, K, K, K},                        // Italian
    {4440, 1200, 1565, K, 1440, 2040, K, K, C, C, K, K},            // Dutch
    {4740, 1200, K, K, 1560, 2160, 11, 12, 1020, 2175, 3240, 1080}, // Welsh
}};

} // namespace

const kwi1Layout::Fix *kwi1Layout::fixFor(int langIndex)
{
    if (langIndex < 1 || langIndex > 6) return nullptr;
    return &kFixes[static_cast<std::size_t>(langIndex - 1)];
}

} // namespace kw
