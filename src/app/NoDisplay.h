#pragma once

namespace kw {

// Without a display Qt's start ends in an abort and a hint to reinstall the program. Call before
// the QApplication is made: when no display can be opened the program prints one line saying
// so and ends with status 1. Qt's messages of the start are held until the platform is up.
void sayWhenNoDisplay();

} // namespace kw
