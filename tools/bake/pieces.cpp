// The jigsaw cut. It is made in board coordinates, where the pieces meet, and not in the picture's: some
// homes lie a unit or two off the picture.

#include "bake/files.h"
#include "bake/jobs.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace coralwend::bake {
namespace {

using engine::Point;
using engine::Rect;

/// A start, then two controls and an end for each cubic curve.
using Edge = std::vector<Point>;

/// A tab's depth as a share of a cell's shorter side, and the most for which every frame has room.
constexpr double tabShare = 0.26;
constexpr double deepestTab = 22;
/// How far each mask is grown. Two soft edges that merely met would let the board show between them.
constexpr double overlap = 0.6;

/// An edge with a round tab on one side. `variation` is -1 to 1 on each axis: it slides the tab and leans it.
Edge tabbedEdge(Point from, Point to, double depth, double side, Point variation) {
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    const Point along = (to - from) * (1 / length);
    const Point out = Point{along.y, -along.x} * side;
    const Point foot = from + along * (length * (0.5 + 0.04 * variation.x));
    // In tab depths from the middle of the tab's foot.
    const auto at = [&](double x, double y) {
        return foot + (along * (x + 0.08 * variation.y * y) + out * y) * depth;
    };
    const double shoulder = length / depth / 4;
    return {from,
            from + along * (length / 8),
            at(-shoulder, -0.14),
            at(-0.5, -0.12),
            at(-0.24, -0.11),
            at(-0.2, 0.06),
            at(-0.34, 0.24),
            at(-0.62, 0.6),
            at(-0.4, 1),
            at(0, 1),
            at(0.4, 1),
            at(0.62, 0.6),
            at(0.34, 0.24),
            at(0.2, 0.06),
            at(0.24, -0.11),
            at(0.5, -0.12),
            at(shoulder, -0.14),
            to - along * (length / 8),
            to};
}

/// Gives each edge of the grid the same shape whenever it is asked for, so both neighbours share it.
class Cut {
public:
    explicit Cut(const art::piecelayout& layout)
        : columns_(layout.columns),
          rows_(layout.count() / layout.columns), cell_{art::pictureArea.width / columns_,
                                                        art::pictureArea.height / rows_} {}

    /// Clockwise.
    void tracePiece(cairo_t* pen, int index) const {
        const int column = index % columns_;
        const int row = index / columns_;
        trace(pen, above(column, row));
        trace(pen, leftOf(column + 1, row));
        trace(pen, reversed(above(column, row + 1)));
        trace(pen, reversed(leftOf(column, row)));
        cairo_close_path(pen);
    }

    void traceInnerEdges(cairo_t* pen) const {
        for (int row = 1; row < rows_; ++row, cairo_new_sub_path(pen))
            for (int column = 0; column < columns_; ++column)
                trace(pen, above(column, row));
        for (int column = 1; column < columns_; ++column, cairo_new_sub_path(pen))
            for (int row = 0; row < rows_; ++row)
                trace(pen, leftOf(column, row));
    }

private:
    Point corner(int column, int row) const {
        return art::pictureArea.origin() + Point{column * cell_.x, row * cell_.y};
    }
    Edge above(int column, int row) const {
        return edge(column, row, corner(column + 1, row), row % rows_ == 0, 0);
    }
    Edge leftOf(int column, int row) const {
        return edge(column, row, corner(column, row + 1), column % columns_ == 0, 1);
    }

    Edge edge(int column, int row, Point to, bool border, int direction) const {
        const Point from = corner(column, row);
        if (border)
            return {from, from, to, to};
        std::seed_seq seed{columns_, rows_, column, row, direction};
        std::mt19937 random{seed};
        const auto vary = [&] { return static_cast<double>(random()) / std::mt19937::max() * 2 - 1; };
        // Like a chessboard, which gives an inner piece two tabs and two hollows, each pair opposite.
        const double side = (column + row) % 2 == 0 ? 1 : -1;
        return tabbedEdge(from, to, std::min(tabShare * std::min(cell_.x, cell_.y), deepestTab), side,
                          {vary(), vary()});
    }

    static Edge reversed(const Edge& edge) { return {edge.rbegin(), edge.rend()}; }

    static void trace(cairo_t* pen, const Edge& edge) {
        cairo_line_to(pen, edge[0].x, edge[0].y);
        for (std::size_t i = 1; i < edge.size(); i += 3)
            cairo_curve_to(pen, edge[i].x, edge[i].y, edge[i + 1].x, edge[i + 1].y, edge[i + 2].x,
                           edge[i + 2].y);
    }

    int columns_;
    int rows_;
    Point cell_;
};

/// A pen that draws in board coordinates on an image which covers `area`, and never beyond the picture.
Pen boardPen(Bitmap& image, const Rect& area, int pixelfactor) {
    Pen pen = image.pen(pixelfactor);
    cairo_translate(pen.get(), -area.x, -area.y);
    const auto [x, y, width, height] = art::pictureArea;
    cairo_rectangle(pen.get(), x, y, width, height);
    cairo_clip(pen.get());
    cairo_set_line_join(pen.get(), CAIRO_LINE_JOIN_ROUND);
    return pen;
}

/// How far a piece's grown shape reaches from `centre` along each axis.
Point reachFrom(Point centre, const Cut& cut, int index) {
    Bitmap scratch{1, 1};
    const Pen pen = scratch.pen();
    cut.tracePiece(pen.get(), index);
    Point low;
    Point high;
    cairo_path_extents(pen.get(), &low.x, &low.y, &high.x, &high.y);
    const Rect& picture = art::pictureArea;
    return {std::max(centre.x - std::max(low.x - overlap, picture.x),
                     std::min(high.x + overlap, picture.right()) - centre.x),
            std::max(centre.y - std::max(low.y - overlap, picture.y),
                     std::min(high.y + overlap, picture.bottom()) - centre.y)};
}

Bitmap mask(const art::piecelayout& layout, int index, int pixelfactor) {
    const art::PieceGeometry& piece = layout.pieces[static_cast<std::size_t>(index)];
    const Point centre =
        piece.piecehome - piece.pieceanchor + piece.frame.centre() - piece.frame.origin() + piece.maskoffset;
    const Cut cut{layout};
    // Even, so that the mask's pixels fall on the picture's.
    const auto pixels = [&](double reach) { return 2 * static_cast<int>(std::ceil(reach * pixelfactor)); };
    const Point reach = reachFrom(centre, cut, index);
    Bitmap image{pixels(reach.x), pixels(reach.y)};

    const double unit = pixelfactor;
    const Pen pen =
        boardPen(image, Rect::around(centre, {image.width() / unit, image.height() / unit}), pixelfactor);
    cut.tracePiece(pen.get(), index);
    cairo_set_source_rgb(pen.get(), 1, 1, 1);
    cairo_fill_preserve(pen.get());
    cairo_set_line_width(pen.get(), 2 * overlap);
    cairo_stroke(pen.get());
    return image;
}

/// Brown on cream: one shows on the pale board, the other on the darkest picture.
Bitmap outline(const art::piecelayout& layout) {
    Bitmap image{art::outlineArea.size()};
    const Pen pen = boardPen(image, art::outlineArea, finestFactor);
    Cut{layout}.traceInnerEdges(pen.get());
    cairo_set_source_rgba(pen.get(), 1, 0.97, 0.88, 0.8);
    cairo_set_line_width(pen.get(), 4.2);
    cairo_stroke_preserve(pen.get());
    cairo_set_source_rgb(pen.get(), 0.478, 0.329, 0.275);
    cairo_set_line_width(pen.get(), 1.8);
    cairo_stroke(pen.get());
    return image;
}

} // namespace

Job piecesJob(const art::piecelayout& layout) {
    // Those that `art::pixelfactorFor` chooses from: the board cuts no picture at 1x.
    static constexpr std::array pixelfactors{2, 4};
    Job job{.subject = "the cut into " + std::to_string(layout.count()),
            .outputs = resolutionsOf(layout.outlineFile()),
            .make = [layout](const std::filesystem::path& assets) {
                writeResolutions(assets, layout.outlineFile(), outline(layout));
                for (int index = 0; index < layout.count(); ++index)
                    for (const int pixelfactor : pixelfactors)
                        writeImage(assets / layout.maskFile(index + 1, pixelfactor),
                                   mask(layout, index, pixelfactor));
            }};
    for (int number = 1; number <= layout.count(); ++number)
        for (const int pixelfactor : pixelfactors)
            job.outputs.push_back(layout.maskFile(number, pixelfactor));
    job.dependOn(art::pictureArea);
    job.dependOn(art::outlineArea);
    for (const art::PieceGeometry& piece : layout.pieces) {
        job.dependOn(piece.frame);
        for (const Point point : {piece.pieceanchor, piece.piecehome, piece.maskoffset})
            job.dependOn(point);
    }
    return job;
}

} // namespace coralwend::bake
