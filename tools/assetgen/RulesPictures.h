#pragma once

#include "BoardRenderer.h"

#include <QImage>
#include <QString>

#include <array>
#include <map>
#include <vector>

namespace kw {

// The illustrations of the rules pages, drawn from the board renderer.
class RulesPictures
{
  public:
    // One language set's start picture: its file and the player colours in its language.
    struct StartSet
    {
        const char *picture;
        std::array<const char *, 4> colourNames; // UTF-8, players 1..4
    };

    static const std::vector<StartSet> &startSets();

    explicit RulesPictures(const BoardRenderer &renderer);

    QImage board() const;                    // a game in play with the value key, 399 x 248
    QImage kwimbo() const;                   // the bonus on 25, 32 and 33, 166 x 188
    QImage doubleKwimbo() const;             // the double bonus on 12, 17 and 18, 217 x 190
    QImage end() const;                      // a chain from 1 to 100 under page 5's line path, 397 x 248
    QImage start(const StartSet &set) const; // getting ready to play, 189 x 235

    // The hexagons page 5's lines join, in order from hexagon 1 to hexagon 100.
    static std::vector<int> endChain();

  private:
    QImage triangle(QSize size, const std::array<int, 3> &hexes, int freeHex,
                    const std::map<int, int> &owners, const QString &bonus) const;

    const BoardRenderer &renderer;
};

} // namespace kw
