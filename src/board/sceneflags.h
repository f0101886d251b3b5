#pragma once

namespace coralwend::board {

/// Everything that a puzzle's record can name in its drawing orders and motions.
enum class Element {
    // Creatures
    trex,
    stego,
    triceratops,
    brach,
    pter,
    velociraptor,
    apato,
    // Vehicles
    blueengine,
    bluecar,
    orangeengine,
    orangecar,
    boxcar,
    flatbedcar,
    // Emitters
    bluesmoke,
    orangesmoke,
    volcanoplume,
    snowfall,
    // Props
    track,
    platform,
    station,
    bluesuitcase,
    plaidsuitcase,
    leavescover,
    // The board's own
    backdrop,
    frame,
    backbutton,
    soundbutton,
};

/// Which creatures, vehicles and effects a puzzle builds. What is off is never loaded, stacked, shown or
/// moved.
struct sceneflags {
    bool showtrex = false;
    bool showstego = false;
    bool showtriceratops = false;
    bool showbrach = false;
    bool showpter = false;
    bool showvelociraptor = false;
    bool showapato = false;
    bool showblueengine = false;
    bool showbluecar = false;
    bool showorangeengine = false;
    bool showorangecar = false;
    bool showboxcar = false;
    bool showflatbedcar = false;
    bool volcanosmoke = false;
    bool arcticsnow = false;

    /// An element that has no switch is always on.
    bool on(Element element) const;
};

} // namespace coralwend::board
