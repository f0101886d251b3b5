/*
 * Runs the typesetter on the fonts of the asset folder and checks the boxes it measures against
 * the pixels it draws, across scripts, languages and line widths. No reference pictures are kept:
 * sizes and coverage are compared with one another instead. The last test builds its own
 * typesetter to see what happens without fonts.
 */
#include "host/text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace coralwend::host {
namespace {

class Typesetting : public testing::Test {
protected:
    std::vector<std::uint8_t> ink(const engine::TextRequest& request) {
        return typesetter.rasterise(request, 2).alpha;
    }

    Typesetter typesetter{std::filesystem::path{CORALWEND_ASSETS} / "fonts"};
};

TEST_F(Typesetting, EveryScriptFitsItsBoxInEveryFont) {
    for (const char* font : {"CoolveticaRg-Regular", "PrintBold", ""})
        for (const char* text : {"Åjg", "Фон", "パズル", "퍼즐", "إعدادات"}) {
            SCOPED_TRACE(testing::Message() << font << ' ' << text);
            const engine::TextRequest request{text, font, 20};
            const engine::Size box = typesetter.measure(request);
            // Four pixels to a unit here, so a box 30 units wide should come out 120 pixels wide,
            // give or take the rounding.
            const auto [width, height, alpha] = typesetter.rasterise(request, 4);
            EXPECT_NEAR(width, box.width * 4, 0.5);
            EXPECT_NEAR(height, box.height * 4, 0.5);
            EXPECT_EQ(std::ranges::max(alpha), 255);
            // Alpha is never negative, so a sum of zero shows that the outermost pixels are all
            // clear and no ink runs into the edge.
            int inkOnBorder = 0;
            for (int i = 0; i < width * height; ++i)
                if (i < width || i >= width * (height - 1) || i % width == 0 || i % width == width - 1)
                    inkOnBorder += alpha[static_cast<std::size_t>(i)];
            EXPECT_EQ(inkOnBorder, 0);
        }
}

TEST_F(Typesetting, HanFormsFollowTheLanguage) {
    // The character is the same for all three languages, so only the language can make the pixels
    // differ.
    const auto bone = [&](const char* language) { return ink({"骨", "PrintBold", 20, language}); };
    EXPECT_NE(bone("ja"), bone("zh-Hans"));
    EXPECT_NE(bone("zh-Hans"), bone("zh-Hant"));
}

TEST_F(Typesetting, ArabicLettersJoin) {
    const auto width = [&](const char* text) { return typesetter.measure({text, "", 20, "ar"}).width; };
    // Three separate letters would be about three times as wide as one; the joined forms are
    // narrower.
    EXPECT_LT(width("ببب"), 2.5 * width("ب"));
}

TEST_F(Typesetting, LongTextWrapsAndOddTextIsHarmless) {
    const engine::Size line = typesetter.measure({"one two three four five", "", 20});
    // At 0.7 of its width the text no longer fits on one line, but it does on two.
    const engine::Size wrapped =
        typesetter.measure({"one two three four five", "", 20, "en", line.width * 0.7});
    EXPECT_LT(wrapped.width, line.width * 0.75);
    EXPECT_NEAR(wrapped.height, 2 * line.height, 2);
    EXPECT_EQ(std::ranges::max(ink({""})), 0);
    // Neither byte can occur in UTF-8.
    EXPECT_NO_THROW(ink({"\xff\xfe"}));
}

TEST(Typesetter, MissingFontsAreReportedAtTheFirstText) {
    // Stands outside the EXPECT_THROW, so a constructor that threw would fail the test.
    Typesetter typesetter{"no such folder"};
    EXPECT_THROW(typesetter.measure({"A"}), std::runtime_error);
}

} // namespace
} // namespace coralwend::host
