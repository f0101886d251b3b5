#pragma once

#include "engine/platform.h"
#include "host/text.h"
#include "host/texture.h"

#include <functional>
#include <unordered_map>

namespace coralwend::host {

/// Makes the game's textures and draws its lists. Only drawing needs a renderer, which must be the same
/// every time and outlive this.
class Graphics : public engine::Graphics {
public:
    Graphics(const std::filesystem::path& assets, engine::Screen screen);

    engine::Screen screen() const override { return screen_; }
    engine::TextureId loadImage(const std::string& file) override;
    std::vector<engine::Cutout> cutOut(const std::string& picture,
                                       const std::vector<engine::Stencil>& stencils) override;
    engine::TextImage makeText(const engine::TextRequest& request) override;
    engine::TextureId makeRoundedRectangle(engine::Size size, double radius) override;
    void release(engine::TextureId texture) override { entries_.erase(texture); }

    void resize(engine::Screen screen);
    void forgetReductions();
    void draw(SDL_Renderer* renderer, const engine::DrawList& list);
    std::size_t textureCount() const { return entries_.size(); }

private:
    struct Entry {
        std::optional<Texture> texture;
        /// For texts and shapes: makes the pixels when they are first drawn, and anew after a resize.
        std::function<Bitmap(double pixelsPerUnit)> rasterise;
    };

    engine::TextureId add(Entry entry);
    void draw(SDL_Renderer* renderer, const engine::Quad& quad);

    std::filesystem::path assets_;
    engine::Screen screen_;
    Typesetter typesetter_;
    std::unordered_map<engine::TextureId, Entry> entries_;
    std::uint64_t lastId_ = 0;
};

} // namespace coralwend::host
