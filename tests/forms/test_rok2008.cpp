// The 2008 rules every form shares: the scale, the 1% designation, the split of a deduction.

#include "forms/Rok2008.h"

#include <gtest/gtest.h>

namespace {

// Parses a decimal text into an amount; the optional is used without a check, so only valid
// literals may be passed.
Amount A(const char* s)
{
    return *Amount::parse(QString::fromLatin1(s));
}

TEST(Rok2008, OnePercent)
{
    // The limit is 1% cut down to a multiple of 0.10: 12.3456 gives 12.30 and 0.99 gives 0.90.
    EXPECT_EQ(OnePercentLimit(A("1234.56")), A("12.30"));
    EXPECT_EQ(OnePercentLimit(A("99")), A("0.90"));
}

TEST(Rok2008, ScaleTax2008)
{
    struct Case { const char* income; const char* tax; };
    // Incomes on both sides of the band edges: 3088.68 taxes to 0.00 and 3089 to 0.06; 44490 and
    // 44491, 85528 and above are checked the same way.
    const Case cases[] = {
        {"0", "0"},           {"3088.68", "0.00"},  {"3089", "0.06"},       {"44490.00", "7866.25"},
        {"44491", "7866.55"}, {"85528.00", "20177.65"}, {"100000.00", "25966.45"}, {"50000.40", "9519.37"},
    };
    for (const Case& c : cases) EXPECT_EQ(ScaleTax(A(c.income)), A(c.tax)) << c.income;
}

TEST(Rok2008, SplitHealthDeduction)
{
    // Each case gives a variant code, three input amounts and the expected first and second parts.
    struct Case { int code; const char *z, *y, *x, *first, *second; };
    const Case cases[] = {
        {1, "200", "100", "300", "0", "200"},   {1, "350", "100", "300", "100", "250"},
        {1, "1000", "800", "600", "800", "200"}, {1, "700", "300", "900", "0", "700"},
        {0, "500", "800", "0", "500", "0"},     {3, "500", "300", "900", "300", "0"},
        {2, "1000", "300", "400", "300", "400"}, {1, "50", "100", "300", "50", "0"},
    };
    for (const Case& c : cases) {
        const THealthSplit s = SplitHealthDeduction(c.code, A(c.z), A(c.y), A(c.x));
        EXPECT_EQ(s.first, A(c.first)) << c.code << " " << c.z;
        EXPECT_EQ(s.second, A(c.second)) << c.code << " " << c.z;
    }
}

}  // namespace
