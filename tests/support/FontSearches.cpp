#include "support/FontSearches.h"

#include <QLoggingCategory>
#include <QString>
#include <cstring>

namespace kw::test {

FontSearches *FontSearches::active_ = nullptr;

FontSearches::FontSearches()
{
    active_ = this;
    previous_ = qInstallMessageHandler(handler);
    QLoggingCategory::setFilterRules("qt.text.font.match.debug=true");
}

FontSearches::~FontSearches()
{
    QLoggingCategory::setFilterRules("");
    qInstallMessageHandler(previous_);
    active_ = nullptr;
}

void FontSearches::handler(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    if (ctx.category && std::strcmp(ctx.category, "qt.text.font.match") == 0) {
        // A search starts with the request; a hit in the engine cache is told apart.
        if (msg.startsWith("QFontDatabasePrivate::match")) ++active_->count_;
        return;
    }
    if (active_->previous_) active_->previous_(type, ctx, msg);
}

} // namespace kw::test
