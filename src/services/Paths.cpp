#include "services/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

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
    if (!QDir(data).exists("text")) data = QDir::cleanPath(program + "/" KW_BIN_TO_DATA_DIR);
    if (!QDir(data).exists("text")) data = QStringLiteral(KW_INSTALL_DATA_DIR);
#endif
    return Paths(data.toStdString(), userDataDir());
}

namespace {

// A folder given by the environment counts only when it is absolute: a relative one would put
// the files wherever the program was started.
std::string absoluteEnv(const char *name)
{
    const char *value = std::getenv(name);
    return value && value[0] == '/' ? std::string(value) : std::string();
}

std::string homeDir()
{
    std::string home = absoluteEnv("HOME");
    if (!home.empty()) return home;
    std::vector<char> buf(16384);
    passwd pw{};
    passwd *found = nullptr;
    if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/')
        return found->pw_dir;
    return "/";
}

} // namespace

std::string Paths::userDataDir()
{
    std::string base = absoluteEnv("XDG_DATA_HOME");
    if (base.empty()) base = homeDir() + "/.local/share";
    return QDir::cleanPath(QString::fromStdString(base + "/kwimbo")).toStdString();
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
