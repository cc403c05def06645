#include "overprint/FPit37Wsp.h"

#include <initializer_list>

namespace {

QVector<TWsp> build()
{
    QVector<TWsp> w(Pit37WspCount);
    auto at = [&](int box, float x, float y) { w[box - 1] = TWsp{x, y}; };
    // Runs of consecutive box numbers: one under another in a column, taxpayer and spouse
    // side by side row after row, or side by side in one row.
    auto column = [&](int first, float x, std::initializer_list<float> ys) {
        for (float y : ys) at(first++, x, y);
    };
    auto pairs = [&](int first, float xP, float xM, std::initializer_list<float> ys) {
        for (float y : ys) {
            at(first++, xP, y);
            at(first++, xM, y);
        }
    };
    auto row = [&](int first, float y, std::initializer_list<float> xs) {
        for (float x : xs) at(first++, x, y);
    };

    // Page 1: identification.
    at(1, 20, 16);
    at(2, 95, 16);
    at(5, 113, 41);
    at(7, 20.5f, 120.5f);
    at(8, 20.5f, 125.5f);
    at(9, 20, 150);
    // Taxpayer 11..24; the spouse's 25..38 lie 50.5 mm lower.
    const struct {
        float x, y;
    } person[14] = {{20, 184},  {111, 184}, {61, 192.25f}, {140, 192.25f}, {20, 201},   {59, 201}, {150, 201},
                    {20, 209.5f}, {68, 209.5f}, {162, 209.5f}, {182, 209.5f}, {20, 218}, {99, 218}, {129, 218}};
    for (int i = 0; i < 14; ++i) {
        at(11 + i, person[i].x, person[i].y);
        at(25 + i, person[i].x, person[i].y + 50.5f);
    }

    // Page 2: income tables, columns revenue, costs, income, loss, advance.
    const float col[5] = {86, 114, 142, 170, 198};
    auto row5 = [&](int first, float y) {
        for (int i = 0; i < 5; ++i) at(first + i, col[i], y);
    };
    auto row3 = [&](int first, float y) {   // revenue, income, advance
        at(first, col[0], y);
        at(first + 1, col[2], y);
        at(first + 2, col[4], y);
    };
    auto total = [&](int first, float y) {  // revenue, costs, income, advance
        at(first, col[0], y);
        at(first + 1, col[1], y);
        at(first + 2, col[2], y);
        at(first + 3, col[4], y);
    };
    row5(39, 50);
    row3(44, 58.5f);
    row5(47, 67);
    row5(52, 75.5f);
    row5(57, 84);
    total(62, 92.5f);
    row5(66, 118);
    row3(71, 126.5f);
    row5(74, 135);
    row5(79, 143.5f);
    row5(84, 152);
    total(89, 160.5f);
    pairs(93, 163, 198, {177.5f, 186, 194.5f, 203});
    column(101, 198, {211.5f, 220, 228.5f, 237, 245.5f, 261.5f, 270, 278.5f});

    // Page 3.
    at(109, 199, 16.5f);
    pairs(110, 164, 199, {33, 41.5f, 50});
    column(116, 199, {58.5f, 67, 75.5f, 84});
    column(120, 199, {100.5f, 109, 117.5f, 126});
    at(124, 20, 143.5f);
    at(125, 20, 152);
    at(126, 199, 152);
    at(127, 20, 172);
    at(128, 20, 180.5f);
    at(129, 184.5f, 183);
    row(130, 214.5f, {25, 40, 55, 70, 94});
    at(137, 20, 223);
    at(140, 122, 250);

    // Squares without a box number.
    row(141, 111, {20.5f, 51.5f, 106.5f, 158.5f});
    row(145, 158, {75, 115});
    row(147, 214.5f, {104, 126.5f, 147.5f, 166, 184});
    // 3, 4, 6, 10, 135, 136, 138, 139 stay (0, 0): document number, status, the square
    // groups printed through their pseudo-boxes, signatures.
    return w;
}

}  // namespace

const TWspTable& Pit37Wsp()
{
    static const TWspTable table(build());
    return table;
}
