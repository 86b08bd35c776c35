#pragma once

#include <QStringList>

namespace kw::test {

// The image plug-ins loaded into this process, by file name, sorted.
QStringList loadedImagePlugins();

} // namespace kw::test
