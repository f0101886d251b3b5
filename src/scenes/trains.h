#pragma once

// The three line-ups of rolling stock, each with its riders and its smoke.

#include "board/puzzlecontent.h"

namespace coralwend::scenes {

/// The roofless blue engine and its car, with a velociraptor driving and a brachiosaurus behind.
board::Cast blueTrain();
/// The orange engine, boxcar, flatbed car and blue car, facing left, with the engine at `start`.
board::Cast longTrain(engine::Point start);
/// The long train's own part of a completion order, after `behind` and before `inFront`.
board::Order longTrainBetween(board::Order behind, const board::Order& inFront = {});
/// Two half-size trains on two rows of track: the blue one facing right, the orange one left.
board::Cast twoTrains();
/// Their part of a completion order, after `behind`.
board::Order twoTrainsOver(board::Order behind);
/// The start order of the puzzles in which the apatosaurus waits lowest.
board::Order apatoFirst();

/// The switches of the long train and of the triceratops who may travel by it, added to `flags`.
board::sceneflags withLongTrain(board::sceneflags flags);
/// The switches of the two small trains and their riders, added to `flags`.
board::sceneflags withTwoTrains(board::sceneflags flags);

} // namespace coralwend::scenes
