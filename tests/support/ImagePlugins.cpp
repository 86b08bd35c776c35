/*
 * Walks the shared objects the dynamic linker has mapped and keeps the file names of those under
 * an "imageformats" folder.
 */
#include "support/ImagePlugins.h"

#include <link.h>

namespace kw::test {

QStringList loadedImagePlugins()
{
    QStringList names;
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) {
            const QString path = QString::fromLocal8Bit(info->dlpi_name);
            if (path.contains("/imageformats/"))
                static_cast<QStringList *>(data)->append(path.section('/', -1));
            // Zero lets the walk go on; any other value would end it.
            return 0;
        },
        &names);
    // Load order can vary, so sorting makes lists comparable.
    names.sort();
    return names;
}

} // namespace kw::test
