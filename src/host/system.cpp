/*
 * Answers the engine's questions about locale and time, and passes links to SDL.
 */
#include "host/system.h"

#include "host/environment.h"

#include <SDL.h>

namespace coralwend::host {

using namespace std::chrono;

engine::SystemInfo System::info() const {
    return systemInfo(userLocale());
}

engine::Time System::now() const {
    // Counts from this object's construction; setting the system's clock doesn't disturb it.
    return duration_cast<engine::Time>(steady_clock::now() - launch_);
}

seconds System::timeOfDay() const {
    // Counts from the epoch, not from midnight.
    return duration_cast<seconds>(system_clock::now().time_since_epoch());
}

void System::openUrl(const std::string& url) {
    SDL_OpenURL(url.c_str());
}

} // namespace coralwend::host
