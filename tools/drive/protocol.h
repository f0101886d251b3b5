#pragma once

// The driver's language: one command a line, each answered by one line of JSON.
//
//   frames N          runs N frames
//   touch PHASE X Y   began, moved, ended or cancelled, in content units; runs no frame
//   back              presses and releases the back key
//   answer N          presses button N, from 1, of the open alert; 0 closes it without a button
//   shot FILE.png     draws the screen
//   look              the scene, the alert, the objects, and the sounds and links since the last look

#include "drive/session.h"

#include <string>

namespace coralwend::drive {

/// A bad command changes nothing and is answered with {"error": "..."}.
std::string respond(Session& session, const std::string& line);

} // namespace coralwend::drive
