#include "core/NumberMaking.h"
#include "core/Numeric.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <map>
#include <numeric>
#include <set>
#include <vector>

namespace kw {
namespace {

using NumberSet = std::bitset<101>;

// Exact fraction, denominator positive, in lowest terms.
struct Q
{
    int64_t num;
    int64_t den;
    static Q make(int64_t n, int64_t d)
    {
        if (d < 0) n = -n, d = -d;
        const int64_t g = std::gcd(n, d);
        return {n / g, d / g};
    }
    bool operator<(const Q &o) const { return num * o.den < o.num * den; }
    bool operator==(const Q &o) const = default;
};

// Every value of an expression using each die once, with + - x / and any bracketing.
std::set<Q> everyExpression(const std::array<int, 4> &dice)
{
    std::array<std::set<Q>, 16> values;
    for (int i = 0; i < 4; ++i)
        values[1 << i].insert(Q::make(dice[i], 1));
    for (int mask = 1; mask < 16; ++mask) {
        if (std::popcount(static_cast<unsigned>(mask)) < 2) continue;
        for (int left = (mask - 1) & mask; left > 0; left = (left - 1) & mask) {
            const int right = mask ^ left;
            for (const Q &x : values[left]) {
                for (const Q &y : values[right]) {
                    values[mask].insert(Q::make(x.num * y.den + y.num * x.den, x.den * y.den));
                    values[mask].insert(Q::make(x.num * y.den - y.num * x.den, x.den * y.den));
                    values[mask].insert(Q::make(x.num * y.num, x.den * y.den));
                    if (y.num != 0) values[mask].insert(Q::make(x.num * y.den, x.den * y.num));
                }
            }
        }
    }
    return values[15];
}

// A value counts when 0 < v < 101, as its nearest whole number with halves to even.
NumberSet countExactly(const std::set<Q> &values)
{
    NumberSet made;
    for (const Q &v : values) {
        if (v.num <= 0 || v.num >= 101 * v.den) continue;
        int64_t n = v.num / v.den;
        const int64_t twiceRest = 2 * (v.num - n * v.den);
        if (twiceRest > v.den || (twiceRest == v.den && n % 2 == 1)) ++n;
        if (n >= 1) made.set(static_cast<std::size_t>(n));
    }
    return made;
}

NumberSet madeBy(const NumberMaking &m)
{
    NumberSet made;
    for (int n = 1; n <= 100; ++n) {
        EXPECT_TRUE(m.allowed[n] == 0.0 || m.allowed[n] == 1.0);
        if (m.allowed[n] == 1.0) made.set(n);
    }
    return made;
}

std::string list(const NumberSet &s)
{
    std::string out;
    for (int n = 1; n <= 100; ++n)
        if (s.test(n)) out += std::to_string(n) + " ";
    return out;
}

// The procedures step by step as the board window's algorithm states them, through the public
// pair steps and with every list cleared in full, to hold the faster procedures to.
void countLiterally(NumberMaking &m, const double *values, int count)
{
    for (int i = 0; i < count; ++i) {
        const double v = values[i];
        if (!(v > 0 && v < 101)) continue;
        m.allowed[static_cast<std::size_t>(roundHalfEven(v))] = 1;
    }
}

void chainedLiterally(NumberMaking &m)
{
    m.algCount3 = 0;
    m.algResults3.fill(1000);
    std::fill(m.allowed.begin() + 1, m.allowed.end(), 0.0);
    for (int i = 0; i < 4; ++i)
        m.diceCopy[i] = m.dice[i];
    for (int k = 0; k <= 3; ++k) {
        m.algCount2 = 0;
        m.algResults2.fill(1000);
        for (int j = 0; j <= 2; ++j) {
            m.algCount1 = 0;
            m.algResults1.fill(1000);
            m.operandA = m.diceCopy[(k + j) % 4];
            m.operandB = m.diceCopy[(k + (j + 1) % 3) % 4];
            m.allowedalg();
            for (int i = 0; i < m.algCount1; ++i) {
                if (m.algResults1[i] < 1000) {
                    m.operandA = m.algResults1[i];
                    m.operandB = m.diceCopy[(k + (j + 2) % 3) % 4];
                    m.allowedalg2();
                }
            }
        }
        for (int i = 0; i < m.algCount2; ++i) {
            if (m.algResults2[i] < 1000) {
                m.operandA = m.algResults2[i];
                m.operandB = m.diceCopy[(k + 3) % 4];
                m.allowedalg3();
            }
        }
    }
    countLiterally(m, m.algResults3.data(), m.algCount3);
}

void pairedLiterally(NumberMaking &m)
{
    for (int i = 0; i < 4; ++i)
        m.diceCopy[i] = m.dice[i];
    m.algCount2 = 0;
    m.algResults2.fill(0);
    for (int p = 0; p <= 1; ++p) {
        for (int k = 0; k <= 3; ++k) {
            m.algCount1 = 0;
            m.algResults1.fill(1000);
            m.operandA = m.diceCopy[k];
            m.operandB = m.diceCopy[(k + 1 + p) % 4];
            m.allowedalg();
            m.operandA = m.diceCopy[(k + 2 - p) % 4];
            m.operandB = m.diceCopy[(k + 3) % 4];
            m.allowedalg();
            for (int x = 0; x <= 5; ++x) {
                for (int y = 0; y <= 5; ++y) {
                    if (m.algResults1[x] < 1000 && m.algResults1[y + 6] < 1000) {
                        m.operandA = m.algResults1[x];
                        m.operandB = m.algResults1[y + 6];
                        m.allowedalg2();
                    }
                }
            }
        }
    }
    countLiterally(m, m.algResults2.data(), m.algCount2);
}

void expectSameState(const NumberMaking &a, const NumberMaking &b, const char *when)
{
    EXPECT_EQ(a.diceCopy, b.diceCopy) << when;
    EXPECT_EQ(a.operandA, b.operandA) << when;
    EXPECT_EQ(a.operandB, b.operandB) << when;
    EXPECT_EQ(a.algCount1, b.algCount1) << when;
    EXPECT_EQ(a.algCount2, b.algCount2) << when;
    EXPECT_EQ(a.algCount3, b.algCount3) << when;
    EXPECT_EQ(a.algResults1, b.algResults1) << when;
    EXPECT_EQ(a.algResults2, b.algResults2) << when;
    EXPECT_EQ(a.algResults3, b.algResults3) << when;
    EXPECT_TRUE(std::equal(a.allowed.begin() + 1, a.allowed.end(), b.allowed.begin() + 1)) << when;
}

template <typename F> void forEveryThrow(F f)
{
    for (int t = 0; t < 1296; ++t)
        f(std::array<int, 4>{t % 6 + 1, t / 6 % 6 + 1, t / 36 % 6 + 1, t / 216 + 1});
}

TEST(NumberMaking, EveryThrowMakesTheRoundedValuesOfEveryExpression)
{
    // The exact set depends only on which values were thrown, so it is worked out once for each
    // of the 126 multisets; every ordered throw is held to it, which also checks order independence.
    NumberMaking m;
    std::map<std::array<int, 4>, NumberSet> exactByMultiset;
    forEveryThrow([&](std::array<int, 4> d) {
        m.makeNumbers(d[0], d[1], d[2], d[3]);
        std::array<int, 4> sorted = d;
        std::sort(sorted.begin(), sorted.end());
        auto it = exactByMultiset.find(sorted);
        if (it == exactByMultiset.end())
            it = exactByMultiset.emplace(sorted, countExactly(everyExpression(d))).first;
        EXPECT_EQ(list(madeBy(m)), list(it->second)) << d[0] << d[1] << d[2] << d[3];
    });
    EXPECT_EQ(exactByMultiset.size(), 126u);
}

TEST(NumberMaking, LeavesTheWorkListsAsTheStepsDo)
{
    // Start both from the same leftovers: the lists as the throw's caller zeroes them, then the
    // leftovers of an earlier throw.
    NumberMaking fast;
    NumberMaking steps;
    forEveryThrow([&](std::array<int, 4> d) {
        for (NumberMaking *m : {&fast, &steps})
            for (int i = 0; i < 4; ++i)
                m->dice[i] = static_cast<int16_t>(d[i]);
        fast.workOutChained();
        chainedLiterally(steps);
        expectSameState(fast, steps, "after the chained shape");
        fast.workOutPaired();
        pairedLiterally(steps);
        expectSameState(fast, steps, "after the paired shape");
        if (::testing::Test::HasFailure()) FAIL() << d[0] << d[1] << d[2] << d[3];
    });
}

// What the board can see after each procedure: the dice, their copy, the counts and the set.
void expectSameResult(const NumberMaking &a, const NumberMaking &b, const std::string &when)
{
    EXPECT_EQ(a.dice, b.dice) << when;
    EXPECT_EQ(a.diceCopy, b.diceCopy) << when;
    EXPECT_EQ(a.algCount1, b.algCount1) << when;
    EXPECT_EQ(a.algCount2, b.algCount2) << when;
    EXPECT_EQ(a.algCount3, b.algCount3) << when;
    EXPECT_TRUE(std::equal(a.allowed.begin() + 1, a.allowed.end(), b.allowed.begin() + 1)) << when;
}

TEST(NumberMaking, KeptSetsGiveWhatTheFullProceduresGive)
{
    // Twice over every throw, so that every order of a multiset is served both at its first
    // working-out and from the kept set; between the shapes `allowed` holds marks the paired
    // shape must keep. Dice outside 1..6 are worked out in full every time.
    NumberMaking kept;
    NumberMaking full;
    std::vector<std::array<int, 4>> throws;
    for (int pass = 0; pass < 2; ++pass)
        forEveryThrow([&](std::array<int, 4> d) { throws.push_back(d); });
    throws.push_back({0, 3, 4, 5});
    throws.push_back({7, 1, 2, 2});
    for (const auto &d : throws) {
        const std::string name =
            std::to_string(d[0]) + std::to_string(d[1]) + std::to_string(d[2]) + std::to_string(d[3]);
        for (NumberMaking *m : {&kept, &full})
            for (int i = 0; i < 4; ++i)
                m->dice[i] = static_cast<int16_t>(d[i]);
        kept.allowednumbers();
        full.workOutChained();
        expectSameResult(kept, full, name + " chained");
        for (NumberMaking *m : {&kept, &full})
            for (int n = 7; n <= 100; n += 7)
                m->allowed[n] = n % 2 ? 1.0 : 0.5;
        kept.allowednumbers2();
        full.workOutPaired();
        expectSameResult(kept, full, name + " paired");
        if (::testing::Test::HasFailure()) FAIL() << name;
    }
}

TEST(NumberMaking, NamedThrows)
{
    struct Case
    {
        std::array<int16_t, 4> dice;
        std::vector<int> makes;
        std::vector<int> missing;
        std::vector<int> exactly; // when not empty, the whole set
    };
    const Case cases[] = {
        {{1, 1, 1, 1}, {}, {}, {1, 2, 3, 4}},
        {{6, 6, 6, 6}, {}, {}, {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 24, 30, 35, 36, 37, 42, 48, 66, 72, 78}},
        {{1, 1, 5, 6}, {8}, {}, {}},      // 5 + 6 / (1 + 1)
        {{2, 4, 5, 5}, {26}, {}, {}},     // 5 x 5 + 2 / 4 = 25.5 goes to 26
        {{2, 5, 6, 6}, {20, 21}, {}, {}}, // (5 + 6 x 6) / 2 = 20.5 goes to 20; 6 + 5 / (2 / 6)
        {{5, 5, 4, 1}, {100}, {}, {}},    // 5 x 5 x 4 x 1
    };
    NumberMaking m;
    for (const Case &c : cases) {
        m.makeNumbers(c.dice[0], c.dice[1], c.dice[2], c.dice[3]);
        const std::string name = std::to_string(c.dice[0]) + std::to_string(c.dice[1]) +
                                 std::to_string(c.dice[2]) + std::to_string(c.dice[3]);
        for (int n : c.makes)
            EXPECT_TRUE(m.isAllowed(n)) << name << " makes " << n;
        for (int n : c.missing)
            EXPECT_FALSE(m.isAllowed(n)) << name << " cannot make " << n;
        if (!c.exactly.empty()) {
            NumberSet expected;
            for (int n : c.exactly)
                expected.set(n);
            EXPECT_EQ(list(madeBy(m)), list(expected)) << name;
        }
    }
}

TEST(NumberMaking, TwentyAndTwentySixAreMadeOnlyByRounding)
{
    // No expression gives them as whole numbers: without the halves-to-even rule they would be
    // missing.
    for (auto [dice, n] :
         {std::pair{std::array<int, 4>{2, 4, 5, 5}, 26}, std::pair{std::array<int, 4>{2, 5, 6, 6}, 20}}) {
        const std::set<Q> values = everyExpression(dice);
        EXPECT_FALSE(values.count(Q::make(n, 1))) << n;
        EXPECT_TRUE(values.count(Q::make(2 * n + (n == 26 ? -1 : 1), 2))) << n;
    }
}

TEST(NumberMaking, ANewThrowReplacesTheOldSet)
{
    NumberMaking m;
    m.makeNumbers(6, 6, 6, 6);
    ASSERT_TRUE(m.isAllowed(78));
    m.makeNumbers(1, 1, 1, 1);
    EXPECT_FALSE(m.isAllowed(78));
    EXPECT_EQ(madeBy(m).count(), 4u);
}

} // namespace
} // namespace kw
