#pragma once

#include <string>

namespace kw {

// Maps the names the game uses ("text\text.csv", "numlang.txt") to real files: the data
// tree for what the game reads, the user's data folder for the three files it writes.
class Paths
{
  public:
    Paths(std::string dataDir, std::string userDir);
    // The folders of an ordinary run: the data tree beside the executable, else the install's.
    static Paths forProgram();
    // The folder for the files the game writes: "kwimbo" in $XDG_DATA_HOME, or in
    // ~/.local/share when that is unset or relative. The home folder is $HOME, or the user
    // record's when HOME is unset, empty or relative.
    static std::string userDataDir();

    std::string resolve(const std::string &gameName) const;
    static bool isUserFile(const std::string &gameName);
    const std::string &dataDir() const { return dataDir_; }
    const std::string &userDir() const { return userDir_; }

  private:
    std::string dataDir_;
    std::string userDir_;
};

} // namespace kw
