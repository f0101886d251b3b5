#pragma once

// What differs from one release to the next: the store, and every identifier and address behind a link.
// The values are reserved names, so that no link leads a family to a stranger's page.

#include <array>
#include <optional>
#include <string_view>

namespace coralwend::app {

/// The store that a build is made for. It decides the form of every store link.
enum class Store { google, amazon, apple, nook, samsung, windows, other };

/// In the order of `Store`.
inline constexpr std::array<std::string_view, 7> storeNames{"google",  "amazon",  "apple", "nook",
                                                            "samsung", "windows", "other"};

constexpr std::optional<Store> storeNamed(std::string_view name) {
    for (std::size_t i = 0; i < storeNames.size(); ++i)
        if (storeNames[i] == name)
            return static_cast<Store>(i);
    return std::nullopt;
}

namespace config {

/// Whether a Google Play build shows the social-page button on the parents' screen.
inline constexpr bool googleplus = false;

// This app.
inline constexpr std::string_view package = "com.example.coralwend";
inline constexpr std::string_view windowsAppId = "00000000-0000-0000-0000-000000000000";
inline constexpr std::string_view nookProduct = "0000000000000";
inline constexpr std::string_view appleAppLink = "https://apple.example.com/coralwend";

// The maker's other apps.
inline constexpr std::string_view advertisedPackage = "com.example.advertised";
inline constexpr std::array<std::string_view, 6> nookProducts{
    "0000000000001", "0000000000002", "0000000000003", "0000000000004", "0000000000005", "0000000000006"};

// The maker in the stores.
inline constexpr std::string_view publisher = "Wendrik Ostravel";
inline constexpr std::string_view samsungSeller = "example0000";
inline constexpr std::string_view amazonSite = "https://amazon.example.com";
inline constexpr std::string_view appleListingLink = "https://apple.example.com/wendrik-ostravel";

// On the web.
inline constexpr std::string_view makerPage = "https://example.com";
inline constexpr std::string_view creditsAddress = "example.com/about"; ///< Shown, never opened.
inline constexpr std::string_view illustratorPage = "https://example.org/talwyn-brisque";
inline constexpr std::string_view socialPage = "https://social.example.com/wendrik-ostravel";

} // namespace config
} // namespace coralwend::app
