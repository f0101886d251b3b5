/*
 * Checks that the menu's texts fit on the screen in each language, with the real fonts but without
 * pictures. InkGraphics takes the place of the engine's graphics: when a text is asked for, it
 * sets it and remembers where the ink lies. The fixture runs the game on top of it, matches the
 * drawn quads with the remembered texts, and compares the ink's bounds in screen positions. A
 * separate test checks that the fonts can draw the translations at all.
 */
#include "app/language.h"
#include "app/translations.h"
#include "game.h"
#include "host/text.h"
#include "menus/page.h"
#include "support/fakeplatform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace coralwend::menus {
namespace {

using engine::Point;
using engine::Rect;
using engine::TextureId;

host::Typesetter newTypesetter() {
    return host::Typesetter{std::filesystem::path{CORALWEND_ASSETS} / "fonts"};
}

/// The inked part of a text.
struct Ink {
    std::string text;
    // Fractions of the text's box as makeText() stores them, but screen positions in the copies
    // that textsOnScreen() returns.
    std::vector<Point> dots;

    // Needs at least one dot, since minmax of an empty range is undefined. expectTextsFit()
    // therefore asserts on the dots before it calls this.
    Rect bounds() const {
        const auto [left, right] = std::ranges::minmax(dots, {}, &Point::x);
        const auto [top, bottom] = std::ranges::minmax(dots, {}, &Point::y);
        return {left.x, top.y, right.x - left.x, bottom.y - top.y};
    }
};

/// Sets texts in the real faces and remembers their ink, in fractions of their boxes. It loads no picture.
class InkGraphics : public engine::Graphics {
public:
    engine::Screen screen() const override { return {}; }
    // Pictures and texts take their ids from one counter, so a picture's id is not found among the
    // texts.
    TextureId loadImage(const std::string&) override { return TextureId{++lastId_}; }
    std::vector<engine::Cutout> cutOut(const std::string&, const std::vector<engine::Stencil>&) override {
        return {};
    }
    TextureId makeRoundedRectangle(engine::Size, double) override { return TextureId{++lastId_}; }
    void release(TextureId texture) override { texts.erase(texture); }

    engine::TextImage makeText(const engine::TextRequest& request) override {
        const auto [width, height, alpha] = typesetter_.rasterise(request, 2);
        Ink ink{request.text};
        // The pixels come row by row, so the iterator must advance for each one, inked or not.
        // Values up to 64 count as bare, which leaves out faint edges. Centres are stored: in a
        // text 200 pixels wide the first lies at 0.5 / 200 = 0.0025.
        auto pixel = alpha.begin();
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (*pixel++ > 64)
                    ink.dots.push_back({(x + 0.5) / width, (y + 0.5) / height});
        texts[TextureId{++lastId_}] = std::move(ink);
        return {TextureId{lastId_}, typesetter_.measure(request)};
    }

    std::map<TextureId, Ink> texts;

private:
    host::Typesetter typesetter_ = newTypesetter();
    std::uint64_t lastId_ = 0;
};

class MenuText : public testing::TestWithParam<std::string_view> {
protected:
    MenuText() {
        game.globals().language = GetParam();
        engine.stage.setLanguage(game.globals().language);
    }

    void frames(int count) {
        for (; count > 0; --count) {
            fake.frames(1); // Moves the clock.
            engine.frame();
        }
    }
    // Leaves the finger down, so that the caller can look at the held state and must send the
    // release itself.
    void press(Point point, int count) {
        engine.touch({engine::Phase::began, point});
        frames(count);
    }
    void tap(Point point) {
        press(point, 0);
        engine.touch({engine::Phase::ended, point});
        frames(20);
    }

    std::vector<Ink> textsOnScreen() {
        engine::DrawList quads;
        engine.stage.flatten(quads);
        std::vector<Ink> texts;
        // Quads without a remembered text are skipped. The ink is copied, so the stored fractions
        // stay as they are for the next call. Corners 0 and 2 are opposite ones: in a quad from
        // (100, 50) to (180, 70) the dot (0.25, 0.5) lands at (120, 60).
        for (const engine::Quad& quad : quads)
            if (const auto found = graphics.texts.find(quad.texture); found != graphics.texts.end())
                for (Point& dot : texts.emplace_back(found->second).dots)
                    dot = quad.corners[0] + dot * (quad.corners[2] - quad.corners[0]);
        return texts;
    }

    void expectTextsFit(std::size_t atLeast) {
        const std::vector<Ink> texts = textsOnScreen();
        // Without a minimum, a screen with no texts would pass.
        EXPECT_GE(texts.size(), atLeast);
        for (auto ink = texts.begin(); ink != texts.end(); ++ink) {
            ASSERT_FALSE(ink->dots.empty()) << "a text is missing";
            const Rect box = ink->bounds();
            EXPECT_TRUE(engine::contentArea.contains(box.origin()) &&
                        engine::contentArea.contains({box.right(), box.bottom()}))
                << ink->text << " leaves the content area";
            // Looks at earlier texts only: each pair is compared once, and the other text is
            // already known to have ink.
            for (auto other = texts.begin(); other != ink; ++other)
                EXPECT_FALSE(box.overlaps(other->bounds())) << ink->text << " overlaps " << other->text;
            // Tests the dots and not the box, whose corners may lie outside the circle with no ink
            // in them.
            if (ink->text == game.globals().translate("Parents")) {
                EXPECT_TRUE(std::ranges::all_of(ink->dots, withinCircle)) << ink->text << " spills out";
            }
        }
    }

    static constexpr Point gate{414, 278};
    /// Within the pale face of the circle, not just its rim.
    static bool withinCircle(Point dot) {
        // An ellipse with half axes 54 and 24. The dot (460, 295) is 46 and 17 from the centre,
        // less than either, but 0.85 and 0.71 together give 1.11, so it is outside.
        return std::hypot((dot.x - gate.x) / 54, (dot.y - gate.y) / 24) < 1;
    }

    // The order of these members matters: the engine refers to the graphics and the fake platform,
    // and the game to the engine. They are built in this order and destroyed in reverse.
    tests::FakePlatform fake;
    InkGraphics graphics;
    engine::Engine engine{
        {graphics, fake.engine.platform.audio, fake.engine.platform.documents, fake.engine.platform.system}};
    Game game{engine, app::Store::google};
};

TEST_P(MenuText, NothingOverlapsLeavesTheScreenOrSpillsOutOfTheCircle) {
    const auto expectFitWithEachHint = [&](std::size_t texts) {
        for (const Point control : {gate, Point{253, 275}, Point{80, 247}}) {
            // Twenty frames bring up the hint, the one text more that is expected, and stay well
            // below the 101 that would complete the hold.
            press(control, 20);
            expectTextsFit(texts + 1);
            engine.touch({engine::Phase::ended, control});
        }
    };
    frames(165);
    expectFitWithEachHint(2);

    tap({35, 270});
    for (int count = 0; count < 5; ++count) { // Every piece count, "On" and "Off" by turns.
        expectFitWithEachHint(7);
        for (const double panel : {83, 240, 397})
            tap({panel, 150});
    }

    // The hold completes after 101 frames, and the other 30 let the scene change finish.
    press(gate, 131);
    ASSERT_EQ(game.currentScene(), "credits2");
    expectTextsFit(6);
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuText, testing::ValuesIn(app::languages), [](const auto& language) {
    std::string name{language.param};
    // Test names may not hold a hyphen, so a code such as pt-BR becomes ptBR.
    std::erase(name, '-');
    return name;
});

TEST(Translations, EveryCharacterHasAGlyphInEveryFont) {
    host::Typesetter typesetter = newTypesetter();
    // Proves that canDraw() can refuse a text; otherwise the loop below would show nothing.
    EXPECT_FALSE(typesetter.canDraw({"ก"})); // The game has no Thai face.
    for (const app::Translations& entry : app::translations())
        for (const auto& [code, text] : entry.texts)
            for (const char* font : {labelFont, printFont, ""})
                EXPECT_TRUE(typesetter.canDraw({std::string{text}, font, 12, std::string{code}})) << text;
}

} // namespace
} // namespace coralwend::menus
