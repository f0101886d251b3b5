/*
 * Turns a puzzle's record into a list of members with their figures, and that list into the flat
 * stack of images for the finished picture. Switched-off members drop out first, then creatures
 * get their figures from their kind, while vehicles and props keep those in the record. The
 * backdrop is put in front of the list, and stillPicture relies on finding it there.
 */
#include "board/figures.h"

#include "art/piecelayout.h"

#include <algorithm>
#include <stdexcept>

namespace coralwend::board {
namespace {

// Gives one figure for each part, in the order of kind.parts, because the living picture matches
// the two by index. Offsets are in sheet units, so they shrink with the creature: an xOffset of 1
// at scale 0.5 shifts the part by half a unit.
std::vector<Figure> partsOf(const creaturekind& kind, const Member& placed) {
    const engine::Sheet& sheet = kind.descriptor.getSheet();
    std::vector<Figure> figures;
    for (const creaturepart& part : kind.parts) {
        const int frame = part.sequence.frames.front();
        figures.push_back({.image = kind.texture,
                           .size = sheet.frame(frame).canvas,
                           .position = placed.position + engine::Point{part.xOffset, 0} * placed.scale,
                           .scale = placed.scale,
                           .sheet = &sheet,
                           .frame = frame});
    }
    return figures;
}

} // namespace

const creaturekind* kindOf(Element element) {
    const auto kinds = creaturekinds();
    const auto found = std::ranges::find(kinds, element, &creaturekind::element);
    return found == kinds.end() ? nullptr : &*found;
}

Cast membersOf(const puzzlecontent& content) {
    const Figure backdrop{content.backdrop, art::pictureArea.size(), art::pictureArea.centre()};
    Cast members{{.element = Element::backdrop, .figures = {backdrop}}};
    for (const Cast& cast : content.cast) {
        for (const Member& member : cast) {
            if (!content.flags.on(member.element))
                continue;
            // This comes after the skip, so a rider that is itself switched off needs no engine.
            if (member.pulledBy && !content.flags.on(*member.pulledBy))
                throw std::invalid_argument(content.picture + " has a car or a rider without its engine");
            members.push_back(member);
            if (const creaturekind* kind = kindOf(member.element))
                members.back().figures = partsOf(*kind, member);
        }
    }
    return members;
}

std::vector<Figure> stillPicture(const puzzlecontent& content) {
    const Cast members = membersOf(content);
    std::vector<Figure> figures = members.front().figures;
    // The order of completion decides the stacking, and a member that it does not name is left
    // out. For puzzle1 this gives the backdrop, then four figures each for triceratops, stego and
    // brach: 13 in all.
    for (const Element element : content.completionorder)
        for (const Member& member : members)
            if (member.element == element && !member.waitsOffstage)
                figures.insert(figures.end(), member.figures.begin(), member.figures.end());
    return figures;
}

} // namespace coralwend::board
