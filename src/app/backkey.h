#pragma once

#include "app/globals.h"

namespace coralwend::app {

/// Answers the hardware back key for the rest of the run. On the title menu it offers to leave the app;
/// elsewhere it raises `switchscene`, and the screen that sees the flag leaves by itself.
void listenForBackKey(Globals& globals);

} // namespace coralwend::app
