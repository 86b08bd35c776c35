#pragma once

#include <QtGlobal>

namespace kw::test {

// Counts, while it lives, the font database's searches for a face: one for each font engine
// that is made. Qt tells them on its font matching category.
class FontSearches
{
  public:
    FontSearches();
    ~FontSearches();
    FontSearches(const FontSearches &) = delete;
    FontSearches &operator=(const FontSearches &) = delete;
    int count() const { return count_; }

  private:
    static void handler(QtMsgType type, const QMessageLogContext &ctx, const QString &msg);
    static FontSearches *active_;
    QtMessageHandler previous_ = nullptr;
    int count_ = 0;
};

} // namespace kw::test
