// Texts fitted to a width as labels show them.
#include "system/text.h"
#include "toolkit/text_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

// A word of megabytes in a question or a heading: the lines asked for, each inside the width,
// broken without measuring the word whole, or its rest again for every line.
TEST(TextLines, AHugeWordGivesTheLinesAskedForMeasuringNoMoreThanTheWidth)
{
    size_t measured = 0, longest = 0;
    setTextMeasurer({[&](const TFont&, const std::string& text) {
                         measured += utf8Length(text);
                         longest = std::max(longest, utf8Length(text));
                         return 6 * static_cast<int>(utf8Length(text));
                     },
                     {}});
    struct Measurer {
        ~Measurer() { setTextMeasurer({}); }
    } restore;
    std::string text = "Smazat ";
    text.resize(10'000'000, 'a');
    text += " ?";
    const auto lines = wrappedLines(TFont{}, text, 300, 3);
    ASSERT_EQ(lines.size(), 4u); // three shown, and one that tells there are more
    EXPECT_EQ(lines[0], "Smazat");
    for (size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], std::string(50, 'a')) << i;
    EXPECT_LE(longest, 300u);
    EXPECT_LT(measured, 100'000u);
    EXPECT_EQ(firstLines(TFont{}, lines, 3, 300).back(), std::string(49, 'a') + "\u2026");
}
