/*
 * Decides which folder a game file name belongs to and turns the name into a path. forProgram
 * picks the two folders once; resolve then sends the names isUserFile knows to the user folder and
 * the rest to the data folder.
 */
#include "services/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <algorithm>
#include <array>
#include <cctype>

namespace kw {

Paths::Paths(std::string dataDir, std::string userDir)
    : dataDir_(std::move(dataDir)), userDir_(std::move(userDir))
{
}

Paths Paths::forProgram()
{
    // The build tree's data beside the program, else the installed data: found from the program
    // first, so that an install under any prefix finds its own.
    const QString program = QCoreApplication::applicationDirPath();
    QString data = program + "/data";
#ifdef KW_INSTALL_DATA_DIR
    // A folder counts as the data tree only if it has an entry named "text"; the last fallback
    // below is taken without that check.
    if (!QDir(data).exists("text")) data = QDir::cleanPath(program + "/" KW_BIN_TO_DATA_DIR);
    if (!QDir(data).exists("text")) data = QStringLiteral(KW_INSTALL_DATA_DIR);
#endif
    QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (user.isEmpty()) user = QDir::homePath() + "/.local/share/kwimbo";
    return Paths(data.toStdString(), user.toStdString());
}

bool Paths::isUserFile(const std::string &gameName)
{
    static const std::array<const char *, 3> names = {"numlang.txt", "lastgame.inf", "highscores.txt"};
    // Compared in lower case, so "NumLang.TXT" is a user file too, but a name with a folder in
    // front of it is not.
    std::string lower = gameName;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return std::find(names.begin(), names.end(), lower) != names.end();
}

std::string Paths::resolve(const std::string &gameName) const
{
    std::string rel = gameName;
    // Game names use backslashes: "text\text.csv" becomes "text/text.csv" under the data folder,
    // its letter case kept.
    std::replace(rel.begin(), rel.end(), '\\', '/');
    return (isUserFile(gameName) ? userDir_ : dataDir_) + "/" + rel;
}

} // namespace kw
