#pragma once

// Each store's form of address. Where a store has no such page, nothing opens.

#include "app/config.h"
#include "engine/platform.h"

namespace coralwend::app {

/// Where this app is rated.
void openRatingPage(engine::System& system, Store store);
/// The list of all the maker's apps.
void openMakerListing(engine::System& system, Store store);
/// The app of the house advert, or else the maker's listing.
void openAdvertisedApp(engine::System& system, Store store);

} // namespace coralwend::app
