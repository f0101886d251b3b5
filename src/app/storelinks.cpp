/*
 * Turns a store and a purpose into an address and hands it to the system to open. Each public
 * function picks the form of its store, and open joins the parts. The switches name every case and
 * have no default, so a compiler can warn when a new Store value is left out.
 */
#include "app/storelinks.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>

namespace coralwend::app {
namespace {

constexpr std::string_view googlePlayPage = "market://details?id=";

void open(engine::System& system, std::initializer_list<std::string_view> parts) {
    std::string url;
    for (const std::string_view part : parts)
        url += part;
    system.openUrl(url);
}

// Only spaces are replaced: "two words" becomes "two+words". Other reserved characters would pass
// through as they are, so the words must contain none.
std::string asQuery(std::string_view words) {
    std::string query{words};
    std::ranges::replace(query, ' ', '+');
    return query;
}

std::string lowerCase(std::string text) {
    // Works byte by byte, through unsigned char because tolower is undefined for other negative
    // values.
    for (char& letter : text)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

} // namespace

void openRatingPage(engine::System& system, Store store) {
    switch (store) {
    case Store::google:
        return open(system, {googlePlayPage, config::package});
    case Store::samsung:
        return open(system, {"samsungapps://ProductDetail/", config::package});
    case Store::windows:
        return open(system, {"zune:reviewapp?appid=app", config::windowsAppId});
    case Store::amazon:
        return open(system, {config::amazonSite, "/gp/mas/dl/android?p=", config::package});
    case Store::apple:
        return open(system, {config::appleAppLink});
    case Store::nook:
        // This store gets a popup for a product instead of an address.
        return system.showNookRatingPopup(std::string{config::nookProduct});
    case Store::other:
        return;
    }
}

void openMakerListing(engine::System& system, Store store) {
    const std::string maker = asQuery(config::publisher);
    switch (store) {
    case Store::google:
        return open(system, {"market://search?q=pub:", maker});
    case Store::samsung:
        return open(system, {"samsungapps://SellerDetail/", config::samsungSeller});
    case Store::windows:
        // The list holds only views, but the temporary string from lowerCase lives until open has
        // returned.
        return open(system, {"zune:search?keyword=", lowerCase(maker), "&contenttype=app"});
    case Store::amazon:
        return open(system, {config::amazonSite, "/s?i=mobile-apps&field-brandtextbin=", maker});
    case Store::apple:
        return open(system, {config::appleListingLink});
    case Store::nook:
    case Store::other:
        return;
    }
}

void openAdvertisedApp(engine::System& system, Store store) {
    // Elsewhere this follows openMakerListing, so for nook and other nothing opens.
    if (store == Store::google)
        open(system, {googlePlayPage, config::advertisedPackage});
    else
        openMakerListing(system, store);
}

} // namespace coralwend::app
