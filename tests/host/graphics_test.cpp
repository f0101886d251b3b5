/*
 * Draws quads with host::Graphics into an offscreen window and checks single pixels of the result.
 * Tests paint small PNG files into a temporary assets folder with save(), load them as textures,
 * and call draw(), which also captures the window into `shot`. red() reads that last capture, so
 * it must follow a draw(). Most pictures are white or black, so red alone tells the brightness.
 */
#include "drive/temporaryfolder.h"
#include "host/graphics.h"
#include "host/window.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

namespace coralwend::tests {
namespace {

using engine::Quad;
using engine::Rect;
using engine::TextureId;
using host::Surface;

constexpr SDL_Color white{255, 255, 255, 255};
constexpr SDL_Color black{0, 0, 0, 255};
constexpr SDL_Color clear{};

Quad quad(TextureId texture, Rect r) {
    return {.texture = texture,
            .corners = {{r.origin(), {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}}}};
}

/// A very wide screen with one pixel to a unit.
struct HostGraphics : testing::Test {
    // Units on either side of the 480 wide content. The window is 800 pixels wide, so unit x is
    // pixel column 160 + x, and red() takes x down to -160.
    static constexpr int margin = 160;

    // Returns the file name, so that a call can stand inside loadImage(). The picture is square,
    // and `paint` is asked for each pixel in turn.
    std::string save(const std::string& file, int side, SDL_Color (*paint)(int x, int y)) {
        const host::Bitmap bitmap{side, side};
        for (int y = 0; y < side; ++y)
            for (int x = 0; SDL_Color & pixel : bitmap.row(y))
                pixel = paint(x++, y);
        IMG_SavePNG(bitmap.surface(), (assets.path() / file).c_str());
        return file;
    }
    void draw(const engine::DrawList& list) {
        graphics.draw(window.renderer(), list);
        shot = window.capture();
    }
    int red(int x, int y) const { return shot.row(y).begin()[margin + x].r; }

    drive::TemporaryFolder assets;
    host::Window window{{480 + 2 * margin, 320}, host::Window::Mode::offscreen};
    host::Graphics graphics{assets.path(), window.screen()};
    host::Bitmap shot{1, 1};
};

TEST_F(HostGraphics, SoftEdgesMoveByFractionsOfAPixelWithoutAFringe) {
    // The right half is transparent black. If its black were mixed into the edge when stretched, a
    // half-way pixel over white would fall to about 191 instead of staying at 255.
    const auto half =
        graphics.loadImage(save("half.png", 8, [](int x, int) { return x < 4 ? white : clear; }));
    draw({quad(half, {0.3, 0, 8, 8}), quad({}, {0, 20, 80, 80}), quad(half, {0, 20, 80, 80})});
    // The white ends at x = 4.3, so pixel 4 is covered by 0.3.
    EXPECT_NEAR(red(4, 4), 0.3 * 255, 3);
    for (int x = 30; x < 50; ++x)
        EXPECT_GE(red(x, 50), 254) << x;
}

TEST_F(HostGraphics, ThinLinesDoNotShimmerWhenSmall) {
    // One column in four is white, so a fair average is 255 / 4, about 64, wherever the small
    // picture falls between pixels.
    const auto lines =
        graphics.loadImage(save("lines.png", 200, [](int x, int) { return x % 4 ? black : white; }));
    for (const double scale : {0.2, 0.15, 0.1})
        for (const double offset : {0.0, 0.3, 0.6}) {
            draw({quad(lines, {offset, 0, 200 * scale, 200 * scale})});
            // Columns 2 to 17 lie within even the smallest copy, which is 20 wide.
            for (int x = 2; x < 18; ++x)
                ASSERT_NEAR(red(x, 10), 64, 3) << "scale " << scale << ", offset " << offset;
        }
}

TEST_F(HostGraphics, APictureFirstDrawnSmallIsDrawnWholeLater) {
    const auto lines =
        graphics.loadImage(save("lines.png", 200, [](int x, int) { return x % 4 ? black : white; }));
    draw({quad(lines, {0, 0, 20, 20})});
    ASSERT_NEAR(red(10, 10), 64, 3);
    // The small copy made for the first drawing must not stand in for the picture now: each column
    // is again fully black or white.
    draw({quad(lines, {0, 0, 200, 200})});
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(red(x, 10), x % 4 ? 0 : 255) << x;
}

TEST_F(HostGraphics, RefusesAPictureFileCutShortOrDamaged) {
    save("whole.png", 16, [](int, int) { return white; });
    const Surface picture{IMG_Load((assets.path() / "whole.png").c_str())};
    IMG_SaveJPG(picture.get(), (assets.path() / "whole.jpg").c_str(), 90);
    for (const char* file : {"whole.png", "whole.jpg"}) {
        SCOPED_TRACE(file);
        const auto size = std::filesystem::file_size(assets.path() / file);
        EXPECT_NE(graphics.loadImage(file), TextureId::none);
        // Without its last 2 bytes a JPEG file lacks just its end marker, and even that has to be
        // noticed.
        for (const auto bytesLeft : {std::uintmax_t{0}, std::uintmax_t{20}, size - 2}) {
            std::filesystem::copy_file(assets.path() / file, assets.path() / "short");
            std::filesystem::resize_file(assets.path() / "short", bytesLeft);
            EXPECT_THROW(graphics.loadImage("short"), std::runtime_error) << bytesLeft;
            // copy_file refuses to overwrite, so the next round needs the name free.
            std::filesystem::remove(assets.path() / "short");
        }
    }
    // One bit wrong amid the pixels of a PNG file.
    std::string bytes{std::istreambuf_iterator<char>{std::ifstream{assets.path() / "whole.png"}.rdbuf()}, {}};
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 1);
    std::ofstream{assets.path() / "damaged.png"} << bytes;
    EXPECT_THROW(graphics.loadImage("damaged.png"), std::runtime_error);
}

TEST_F(HostGraphics, BlendsAndStopsAtTheFullScreenRectangle) {
    const auto plain = graphics.loadImage(save("plain.png", 64, [](int, int) { return white; }));
    // Reaches past both sides, from -200 to 700, to show where drawing is cut off.
    Quad ground = quad({}, {-200, 0, 900, 320});
    ground.color = {0.4, 0, 0};
    Quad faint = quad(plain, {0, 0, 10, 10});
    faint.alpha = 0.5;
    Quad glow = quad(plain, {20, 0, 10, 10});
    glow.alpha = 0.5;
    glow.blend = engine::Blend::add;
    // Drawn last, after the renderer has turned aside to make the small copies of `plain`.
    draw({ground, faint, glow, quad(plain, {-200, 100, 900, 10})});

    // Half white over 0.4 gives 0.5 + 0.5 * 0.4 = 0.7; added instead, it gives 0.4 + 0.5 = 0.9.
    EXPECT_NEAR(red(5, 5), 0.7 * 255, 2);
    EXPECT_NEAR(red(25, 5), 0.9 * 255, 2);
    // Row 50 shows the ground and row 105 the strip drawn last. A sum of 0 means both outer pixels
    // are black, a product above 0 that both inner ones are lit. Columns -107 and 586 are left
    // out, as the edge may cover part of them.
    for (const int y : {50, 105}) {
        EXPECT_EQ(red(-108, y) + red(587, y), 0);
        EXPECT_GT(red(-106, y) * red(585, y), 0);
    }
}

TEST_F(HostGraphics, CutsAPictureThroughAMask) {
    save("ramp.png", 20, [](int x, int) { return SDL_Color{static_cast<Uint8>(10 * x), 0, 0, 255}; });
    // The alpha of the columns is 0, 85, 170 and 255; 85 does not count as opaque, 170 does.
    save("mask.png", 4, [](int x, int) { return SDL_Color{0, 0, 0, static_cast<Uint8>(85 * x)}; });
    // The point is the middle of the mask: 14 - 2 = 12, so the first cutout shows ramp columns 12
    // to 15. Its column 1 is 130 at a third of full alpha, its column 3 is 150.
    const auto cutouts = graphics.cutOut("ramp.png", {{"mask.png", {14, 10}}, {"mask.png", {21, 21}}});
    EXPECT_FALSE(cutouts[0].opaque[1]);
    EXPECT_TRUE(cutouts[0].opaque[2]);
    draw({quad(cutouts[0].texture, {0, 0, 4, 4})});
    EXPECT_EQ(red(0, 1), 0);
    EXPECT_NEAR(red(1, 1), 130 / 3.0, 1);
    EXPECT_EQ(red(3, 1), 150);
    draw({quad(cutouts[1].texture, {0, 0, 4, 4})});
    // This mask starts at 19, the last column, so its column 3 would be 22 and takes the 190 of
    // column 19.
    EXPECT_EQ(red(3, 3), 190) << "beyond the picture, its edge goes on";

    std::ofstream{assets.path() / "damaged.png"} << "\x89PNG\r\n\x1a\n";
    EXPECT_THROW(graphics.cutOut("ramp.png", {{"mask.png", {}}, {"damaged.png", {}}}), std::runtime_error);
    EXPECT_THROW(graphics.loadImage("missing.png"), std::runtime_error);
    // The two cutouts made above; a call that fails half-way leaves no texture behind.
    EXPECT_EQ(graphics.textureCount(), 2U);
}

TEST_F(HostGraphics, ShapesStaySharpAfterAResize) {
    // A quarter of a pixel to a unit, so a disc kept from this size would be blurred when
    // enlarged.
    graphics.resize({{120, 80}});
    const Quad disc = quad(graphics.makeRoundedRectangle({40, 40}, 20), {0.4, 0, 40, 40});
    draw({disc});
    graphics.resize(window.screen());
    draw({disc});
    // From the disc's centre at 20.4,20 the middle of pixel 5,5 is 20.8 away, outside the radius
    // of 20, and that of pixel 6,6 is 19.4, inside it.
    EXPECT_EQ(red(5, 5), 0);
    EXPECT_EQ(red(6, 6), 255);
}

} // namespace
} // namespace coralwend::tests
