#pragma once

namespace kw {

// What the process needs before anything runs. A write past a file-size limit raises SIGXFSZ,
// which would end the program; ignored, the write fails with an error that the save reports,
// and the game goes on as after any failed save.
void setUpProcess();

} // namespace kw
