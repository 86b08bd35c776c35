/*
 * Checks the search for a chain of covered neighbours from 1 to 100. Each board becomes a list in
 * covering order, and chainFound runs the reset, the quick test and the search on it with one of
 * two neighbour tables. The answer may depend neither on the order of a table's entries nor on the
 * covering order. On random boards it must also equal that of a union-find built from the geometry
 * alone.
 */
#include "core/ChainSearch.h"
#include "core/BoardGeometry.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <vector>

namespace kw {
namespace {

// Row n - 1 holds the neighbours of n: the rows count from 0, the numbers in them from 1, and 0
// means no neighbour.
ChainSearch::Neighbours tableOf(const std::array<BoardGeometry::Step, 6> &steps)
{
    ChainSearch::Neighbours t{};
    for (int n = 1; n <= 100; ++n) {
        const auto row = BoardGeometry::neighbourRow(n, steps);
        std::copy(row.begin(), row.end(), t[static_cast<size_t>(n - 1)].begin());
    }
    return t;
}

// The table the game ships, and one that lists the steps in another order.
const ChainSearch::Neighbours kShipped = tableOf(BoardGeometry::kNeighbourSteps);
const ChainSearch::Neighbours kOtherOrder = tableOf({{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {-1, 1}, {1, -1}}});

// The covered numbers in covering order. `next` ends one past their count: 19 numbers fill list[0]
// to list[18] and leave it at 20, with the unused entries at 0.
struct Board
{
    ChainSearch::CoveredList list{};
    int16_t next = 1;
    explicit Board(const std::vector<int> &numbers)
    {
        for (int n : numbers)
            list[static_cast<size_t>(next++ - 1)] = static_cast<int16_t>(n);
    }
};

// What the end-of-game test does: reset, the quick test, then the search.
bool chainFound(const Board &b, const ChainSearch::Neighbours &t = kShipped)
{
    ChainSearch s;
    s.reset();
    // When the quick test says no, the search is skipped and the answer is what reset() left in
    // pathFound.
    if (s.okToCheck(b.list, b.next)) s.findPath(b.list, b.next, t);
    return s.pathFound;
}

// Every number on the board except those in `left`, in rising order.
std::vector<int> allBut(const std::vector<int> &left)
{
    std::vector<int> v;
    for (int n = 1; n <= 100; ++n)
        if (std::find(left.begin(), left.end(), n) == left.end()) v.push_back(n);
    return v;
}

std::vector<int> rowOf(int r)
{
    std::vector<int> v;
    for (int p = 0; p < 10; ++p)
        v.push_back(BoardGeometry::number(r, p));
    return v;
}

// A chain along the bottom row and up the right edge: 1 .. 55 .. 100, 19 hexagons.
std::vector<int> edgeChain()
{
    std::vector<int> v = rowOf(0);
    for (int r = 1; r < 10; ++r)
        v.push_back(BoardGeometry::number(r, 9));
    return v;
}

// The edge chain without `drop` of its inner hexagons (not 1, 2 or 100).
std::vector<int> edgeChainWithout(int drop)
{
    std::vector<int> v = edgeChain();
    // Position 5 of the chain is 21, so a drop of 1 frees 21 and a drop of 2 frees 21 and 28.
    v.erase(v.begin() + 5, v.begin() + 5 + drop);
    return v;
}

TEST(ChainSearch, QuickTestRulesOutBoardsWithoutAChance)
{
    struct Case
    {
        const char *what;
        std::vector<int> covered;
        bool possible;
    };
    // A step raises the diagonal by at most one, and 1 and 100 lie on diagonals 0 and 18, so a
    // chain needs 19 numbers. The quick test still lets 18 through: true means only that the
    // search has to run. 2 and 3 are the only neighbours of 1, so one of them must be covered.
    const Case cases[] = {
        {"the shortest chain, 19 numbers", edgeChain(), true},
        {"18 numbers", edgeChainWithout(1), true},
        {"17 numbers", edgeChainWithout(2), false},
        {"1 free", allBut({1}), false},
        {"100 free", allBut({100}), false},
        {"2 and 3 free", allBut({2, 3}), false},
        {"3 free, 2 covered", allBut({3}), true},
        {"empty", {}, false},
    };
    for (const Case &c : cases) {
        Board b(c.covered);
        ChainSearch s;
        EXPECT_EQ(s.okToCheck(b.list, b.next), c.possible) << c.what;
        // Asked again on the same object without a reset, the test must give the same answer.
        EXPECT_EQ(s.okToCheck(b.list, b.next), c.possible) << c.what << " (again)";
    }
}

// Takes a position in the list, not a number: position 12 of the edge chain is 79.
std::vector<int> without(std::vector<int> v, size_t at)
{
    v.erase(v.begin() + static_cast<long>(at));
    return v;
}

TEST(ChainSearch, KnownBoards)
{
    struct Case
    {
        const char *what;
        std::vector<int> covered;
        bool chain;
    };
    std::vector<int> lowerHalf;
    for (int r = 0; r < 5; ++r)
        for (int n : rowOf(r))
            lowerHalf.push_back(n);
    lowerHalf.push_back(100);
    // A step changes the row by at most one, so no chain can jump over a free row. Position 9 of
    // row 5 is 90, and covering it alone opens the way up the right edge.
    const Case cases[] = {
        {"full board", allBut({}), true},
        {"edge chain", edgeChain(), true},
        {"edge chain with a gap", without(edgeChain(), 12), false},
        {"18 numbers, no chain", edgeChainWithout(1), false},
        {"a row left free cuts every chain", allBut(rowOf(5)), false},
        {"one hexagon of that row covered", allBut(without(rowOf(5), 9)), true},
        {"the lower half and 100", lowerHalf, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(chainFound(Board(c.covered)), c.chain) << c.what;
        EXPECT_EQ(chainFound(Board(c.covered), kOtherOrder), c.chain) << c.what << " (other order)";
    }
}

// A board on which a search that never revisits its history gives up although a chain exists:
// the chain runs through 99, whose first entry (96) is a dead end.
TEST(ChainSearch, FindsTheChainThroughADeadEndNeighbour)
{
    // The chain takes 19 of these 20 numbers. The odd one is 96, whose only covered neighbours are
    // 97 and 99, both in the chain already.
    const std::vector<int> covered{1,  3,  5,  9,  13, 19, 26, 34, 43, 52,
                                   61, 69, 77, 84, 90, 94, 96, 97, 99, 100};
    EXPECT_EQ(kOtherOrder[98][0], 96); // 99's row starts with the dead end
    EXPECT_EQ(kOtherOrder[2][1], 1);   // 3's row steps back into 1
    EXPECT_TRUE(chainFound(Board(covered), kOtherOrder));
    EXPECT_TRUE(chainFound(Board(covered)));
    // 2 touches 1, 3 and 5, all in the chain, so it adds a loop near the start without cutting
    // anything.
    std::vector<int> with2 = covered;
    with2.push_back(2);
    EXPECT_TRUE(chainFound(Board(with2), kOtherOrder));
    // The covering order does not matter.
    std::vector<int> reversed(covered.rbegin(), covered.rend());
    EXPECT_TRUE(chainFound(Board(reversed), kOtherOrder));
}

// An independent answer: join covered neighbours by where the hexagons stand on the board,
// with a union-find, never reading the neighbour table.
class Joined
{
  public:
    explicit Joined(const std::array<bool, 101> &covered)
    {
        // At first each number is its own root; index 0 stands for no hexagon and is never joined.
        std::iota(parent_.begin(), parent_.end(), 0);
        for (const auto &[a, b] : pairs())
            if (covered[static_cast<size_t>(a)] && covered[static_cast<size_t>(b)]) join(a, b);
    }
    bool linked(int a, int b) { return root(a) == root(b); }

  private:
    static const std::vector<std::pair<int, int>> &pairs()
    {
        // Built once, on first use, and shared by all boards: of the 4950 pairs with a < b, 261
        // are neighbours.
        static const std::vector<std::pair<int, int>> all = [] {
            std::vector<std::pair<int, int>> v;
            for (int a = 1; a <= 100; ++a)
                for (int b = a + 1; b <= 100; ++b)
                    if (BoardGeometry::areNeighbours(a, b)) v.emplace_back(a, b);
            return v;
        }();
        return all;
    }
    int root(int a)
    {
        // Every number passed on the way is hung on its grandparent, which shortens later walks.
        // The loop ends because a root is its own parent.
        while (parent_[static_cast<size_t>(a)] != a)
            a = parent_[static_cast<size_t>(a)] =
                parent_[static_cast<size_t>(parent_[static_cast<size_t>(a)])];
        return a;
    }
    // Joining two numbers that already share a root just sets that root to itself.
    void join(int a, int b) { parent_[static_cast<size_t>(root(a))] = root(b); }
    std::array<int, 101> parent_{};
};

TEST(ChainSearch, AgreesWithAnIndependentSearchOnRandomBoards)
{
    // The fixed seed lets a failing board come up again on the next run with the same library.
    std::mt19937 gen(20261219);
    std::vector<int> numbers(100);
    std::iota(numbers.begin(), numbers.end(), 1);
    int chains = 0, boards = 0;
    for (int round = 0; round < 100; ++round) {
        // Every fill from the empty to the full board is tried, 101 per round, which makes the
        // 10100 boards counted below.
        for (int fill = 0; fill <= 100; ++fill, ++boards) {
            std::shuffle(numbers.begin(), numbers.end(), gen);
            std::vector<int> covered(numbers.begin(), numbers.begin() + fill);
            std::array<bool, 101> set{};
            for (int n : covered)
                set[static_cast<size_t>(n)] = true;
            // Joined never links a free number, so testing 1 and 100 first does not change the
            // answer; it spares building the union-find for boards that cannot have a chain.
            const bool expected = set[1] && set[100] && Joined(set).linked(1, 100);
            ASSERT_EQ(chainFound(Board(covered)), expected) << "fill " << fill << " round " << round;
            ASSERT_EQ(chainFound(Board(covered), kOtherOrder), expected) << "fill " << fill;
            chains += expected;
        }
    }
    EXPECT_EQ(boards, 10100);
    // Both answers occur often enough to mean something.
    EXPECT_GT(chains, 2000);
    EXPECT_LT(chains, 8000);
}

} // namespace
} // namespace kw
