#include "core/NumberMaking.h"

#include "core/GameError.h"

#include <algorithm>

namespace kw {

namespace {

// The chained shape fills at most 108 slots of the second list per last die and 2592 of the
// third per throw; the paired shape fills 1728 of the second.
static_assert(3 * 6 * 6 <= 1729 && 4 * 108 * 6 <= 4001 && 2 * 4 * 36 * 6 <= 1729);

// The six results of one pair.
struct Six
{
    double v[6];
};

// A skipped division gives `empty`, which is what its slot would hold after the list was
// cleared, so the list need not be cleared first. The divisor is made safe before dividing so
// that no branch depends on it.
inline Six pairOf(double a, double b, double empty)
{
    const double qb = a / (b != 0.0 ? b : 1.0);
    const double qa = b / (a != 0.0 ? a : 1.0);
    return {{a * b, a + b, a - b, b - a, b != 0.0 ? qb : empty, a != 0.0 ? qa : empty}};
}

inline void store(double *__restrict s, const Six &six)
{
    for (int i = 0; i < 6; ++i)
        s[i] = six.v[i];
}

// The counting rule for one final value. Adding and removing 2^52 rounds a value below 2^51
// to the nearest whole number, halves to even, in the default rounding mode. Values that do not
// count go to allowed[0], which nobody reads, so no branch depends on the value.
inline void countValue(double *__restrict allowed, double v)
{
    // (100.5, 101) would round to 101; no four dice make such a value, and leaving it out keeps
    // the index inside the array.
    const int counts = -static_cast<int>((v > 0.0) & (v <= 100.5));
    const double clamped = std::min(128.0, std::max(0.0, v));
    const int n = static_cast<int>((clamped + 0x1p52) - 0x1p52);
    allowed[n & counts] = 1.0;
}

inline void countSix(double *__restrict allowed, const Six &six)
{
    for (int i = 0; i < 6; ++i)
        countValue(allowed, six.v[i]);
}

template <std::size_t N> void pairStep(std::array<double, N> &list, int16_t &count, double a, double b)
{
    if (count < 0 || static_cast<std::size_t>(count) + 6 > N) throw GameError("work list full");
    double *s = list.data() + count;
    s[0] = a * b;
    s[1] = a + b;
    s[2] = a - b;
    s[3] = b - a;
    if (b != 0.0) s[4] = a / b;
    if (a != 0.0) s[5] = b / a;
    count = static_cast<int16_t>(count + 6);
}

// The multiset of a throw of dice 1..6 as 0..125, in the order of the sorted values; -1 for
// dice outside 1..6.
struct MultisetIndex
{
    std::array<uint8_t, 1296> ofThrow{};
    constexpr MultisetIndex()
    {
        std::array<int, 1296> firstOf{}; // sorted throw code -> its index + 1
        int next = 0;
        for (int a = 0; a < 6; ++a)
            for (int b = a; b < 6; ++b)
                for (int c = b; c < 6; ++c)
                    for (int d = c; d < 6; ++d)
                        firstOf[((a * 6 + b) * 6 + c) * 6 + d] = ++next;
        for (int t = 0; t < 1296; ++t) {
            int v[4] = {t / 216, t / 36 % 6, t / 6 % 6, t % 6};
            for (int i = 1; i < 4; ++i)
                for (int j = i; j > 0 && v[j - 1] > v[j]; --j)
                    std::swap(v[j - 1], v[j]);
            ofThrow[t] = static_cast<uint8_t>(firstOf[((v[0] * 6 + v[1]) * 6 + v[2]) * 6 + v[3]] - 1);
        }
    }
};
constexpr MultisetIndex kMultiset;
static_assert(kMultiset.ofThrow[0] == 0 && kMultiset.ofThrow[1295] == 125);

int multisetOf(const std::array<int16_t, 5> &dice)
{
    int code = 0;
    for (int i = 0; i < 4; ++i) {
        if (dice[i] < 1 || dice[i] > 6) return -1;
        code = code * 6 + dice[i] - 1;
    }
    return kMultiset.ofThrow[code];
}

std::array<uint64_t, 2> setOf(const std::array<double, 101> &allowed)
{
    std::array<uint64_t, 2> bits{};
    for (int n = 1; n <= 100; ++n)
        if (allowed[n] == 1.0) bits[n >> 6] |= uint64_t{1} << (n & 63);
    return bits;
}

bool has(const std::array<uint64_t, 2> &bits, int n)
{
    return (bits[n >> 6] >> (n & 63)) & 1;
}

} // namespace

void NumberMaking::allowedalg()
{
    pairStep(algResults1, algCount1, operandA, operandB);
}
void NumberMaking::allowedalg2()
{
    pairStep(algResults2, algCount2, operandA, operandB);
}
void NumberMaking::allowedalg3()
{
    pairStep(algResults3, algCount3, operandA, operandB);
}

void NumberMaking::workOutChained()
{
    // Same final contents as clearing every list to the marker before it is filled: skipped
    // divisions write the marker themselves and only the slots past the count are cleared.
    // Operands and counts are kept in locals and stored once at the end, with the values the
    // last pair step left.
    std::fill(allowed.begin() + 1, allowed.end(), 0.0);
    for (int i = 0; i < 4; ++i)
        diceCopy[i] = dice[i];
    double *__restrict const out = allowed.data();
    double *__restrict const list1 = algResults1.data();
    double *__restrict const list2 = algResults2.data();
    double *__restrict const list3 = algResults3.data();

    double lastA = operandA;
    double lastB = operandB;
    int count3 = 0;
    int count2Before = static_cast<int>(algResults2.size()); // unknown contents on entry
    for (int k = 0; k < 4; ++k) {
        int count2 = 0;
        for (int j = 0; j < 3; ++j) {
            const double a = diceCopy[(k + j) % 4];
            const double b = diceCopy[(k + (j + 1) % 3) % 4];
            store(list1, pairOf(a, b, kNoValue));
            std::fill(list1 + 6, list1 + algResults1.size(), kNoValue); // as a fresh clear leaves it
            lastA = a;
            lastB = b;
            const double c = diceCopy[(k + (j + 2) % 3) % 4];
            for (int i = 0; i < 6; ++i) {
                const double x = list1[i];
                if (x < kNoValue) {
                    store(list2 + count2, pairOf(x, c, kNoValue));
                    count2 += 6;
                    lastA = x;
                    lastB = c;
                }
            }
        }
        if (count2 < count2Before) std::fill(list2 + count2, list2 + count2Before, kNoValue);
        count2Before = count2;

        const double d = diceCopy[(k + 3) % 4];
        for (int i = 0; i < count2; ++i) {
            const double x = list2[i];
            if (x < kNoValue) {
                const Six six = pairOf(x, d, kNoValue);
                store(list3 + count3, six);
                countSix(out, six);
                count3 += 6;
                lastA = x;
                lastB = d;
            }
        }
        algCount2 = static_cast<int16_t>(count2);
    }
    std::fill(list3 + count3, list3 + algResults3.size(), kNoValue);
    algCount1 = 6;
    algCount3 = static_cast<int16_t>(count3);
    operandA = lastA;
    operandB = lastB;
}

void NumberMaking::workOutPaired()
{
    for (int i = 0; i < 4; ++i)
        diceCopy[i] = dice[i];
    double *__restrict const out = allowed.data();
    double *__restrict const list1 = algResults1.data();
    double *__restrict const list2 = algResults2.data();

    double lastA = operandA;
    double lastB = operandB;
    int count2 = 0;
    for (int p = 0; p < 2; ++p) {
        for (int k = 0; k < 4; ++k) {
            lastA = diceCopy[(k + 2 - p) % 4];
            lastB = diceCopy[(k + 3) % 4];
            store(list1, pairOf(diceCopy[k], diceCopy[(k + 1 + p) % 4], kNoValue));
            store(list1 + 6, pairOf(lastA, lastB, kNoValue));
            list1[12] = kNoValue;
            for (int x = 0; x < 6; ++x) {
                const double first = list1[x];
                if (!(first < kNoValue)) continue;
                for (int y = 0; y < 6; ++y) {
                    const double second = list1[y + 6];
                    if (!(second < kNoValue)) continue;
                    const Six six = pairOf(first, second, 0.0);
                    store(list2 + count2, six);
                    countSix(out, six);
                    count2 += 6;
                    lastA = first;
                    lastB = second;
                }
            }
        }
    }
    std::fill(list2 + count2, list2 + algResults2.size(), 0.0);
    algCount1 = 12;
    algCount2 = static_cast<int16_t>(count2);
    operandA = lastA;
    operandB = lastB;
}

void NumberMaking::allowednumbers()
{
    const int which = multisetOf(dice);
    if (which < 0) return workOutChained();
    Kept &k = kept_[which];
    if (!k.chainedKnown) {
        workOutChained();
        k.chained = setOf(allowed);
        k.chainedCount2 = algCount2;
        k.chainedCount3 = algCount3;
        k.chainedKnown = true;
        return;
    }
    for (int i = 0; i < 4; ++i)
        diceCopy[i] = dice[i];
    for (int n = 1; n <= 100; ++n)
        allowed[n] = has(k.chained, n) ? 1.0 : 0.0;
    algCount1 = 6;
    algCount2 = k.chainedCount2;
    algCount3 = k.chainedCount3;
}

void NumberMaking::allowednumbers2()
{
    const int which = multisetOf(dice);
    if (which < 0) return workOutPaired();
    Kept &k = kept_[which];
    if (!k.pairedKnown) {
        // The paired shape adds to what `allowed` holds; its own set is worked out apart.
        const std::array<double, 101> before = allowed;
        std::fill(allowed.begin() + 1, allowed.end(), 0.0);
        workOutPaired();
        k.paired = setOf(allowed);
        k.pairedCount2 = algCount2;
        k.pairedKnown = true;
        for (int n = 0; n <= 100; ++n)
            if (allowed[n] != 1.0) allowed[n] = before[n];
        return;
    }
    for (int i = 0; i < 4; ++i)
        diceCopy[i] = dice[i];
    for (int n = 1; n <= 100; ++n)
        if (has(k.paired, n)) allowed[n] = 1.0;
    algCount1 = 12;
    algCount2 = k.pairedCount2;
}

void NumberMaking::makeNumbers(int16_t d0, int16_t d1, int16_t d2, int16_t d3)
{
    dice[0] = d0;
    dice[1] = d1;
    dice[2] = d2;
    dice[3] = d3;
    allowednumbers();
    allowednumbers2();
}

} // namespace kw
