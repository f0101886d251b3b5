/*
 * Counts launches in a small text file and, once three are counted, asks the player for a rating.
 * advanceRating reads the state and either raises it by one or asks: through the system's popup on
 * a new enough iOS, elsewhere through an alert whose answer decides the next state. "Remind Me
 * Later" sets the count back to 0, so the question returns on the fourth launch after it. The
 * other two answers end the counting.
 */
#include "app/rating.h"

#include "app/storelinks.h"

#include <charconv>

namespace coralwend::app {
namespace {

// The file holds the number of launches counted, or `done`. Anything else is left alone.
constexpr const char* ratingFile = "rating.data";
constexpr const char* start = "0";
constexpr const char* due = "3";
constexpr const char* done = "10";

constexpr double firstVersionWithReviewPopup = 10.3;

// The values are the places of the buttons in showRatingPrompt, counted from 1, so the two orders
// must change together.
enum Answer { rate = 1, remindLater, decline };

std::string readDataFile(engine::Documents& documents, const std::string& name) {
    if (const auto text = documents.read(name))
        return *text;
    documents.write(name, start);
    return start;
}

/// The first four characters as a number: 10.3 for "10.3.1", and 0 for "9.3.5", whose "9.3." is none.
double versionNumber(std::string_view version) {
    const std::string_view text = version.substr(0, 4);
    double number = 0;
    const char* end = text.data() + text.size();
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

void showRatingPrompt(Globals& globals) {
    const auto onClose = [&globals](int answer) {
        const engine::Platform& platform = globals.engine.platform;
        if (answer == remindLater)
            platform.documents.write(ratingFile, start);
        // Any other value writes nothing: the file still holds 3, and the next launch asks again.
        if (answer == rate || answer == decline)
            platform.documents.write(ratingFile, done);
        if (answer == rate)
            openRatingPage(platform.system, globals.store);
    };
    globals.engine.alerts.show(
        {globals.translate("Enjoying Coralwend?"),
         globals.translate("Please support us and encourage continued updates by rating it on the app store"),
         {globals.translate("Rate This App"), globals.translate("Remind Me Later"),
          globals.translate("No, Thanks")},
         onClose});
}

} // namespace

void advanceRating(Globals& globals) {
    const engine::Platform& platform = globals.engine.platform;
    const std::string state = readDataFile(platform.documents, ratingFile);
    if (globals.store == Store::other)
        return; // There is no store to rate it in.

    // A missing file reads as 0, so the first launch stores 1, the third stores 3 and the fourth
    // asks. Only these three texts reach stoi, so it cannot throw here.
    if (state == "0" || state == "1" || state == "2") {
        platform.documents.write(ratingFile, std::to_string(std::stoi(state) + 1));
    } else if (state == due) {
        const engine::SystemInfo info = platform.system.info();
        if (info.platformName == "iOS" &&
            versionNumber(info.platformVersion) >= firstVersionWithReviewPopup) {
            // This branch waits for no answer, so the counting ends here whatever the player does
            // with the popup.
            platform.documents.write(ratingFile, done);
            platform.system.showReviewPopup();
        } else {
            showRatingPrompt(globals);
        }
    }
}

} // namespace coralwend::app
