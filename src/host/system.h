#pragma once

#include "engine/platform.h"

namespace coralwend::host {

/// A desktop's clocks, locale and browser. It has no store, and so none of a store's popups.
class System : public engine::System {
public:
    engine::SystemInfo info() const override;
    engine::Time now() const override;
    std::chrono::seconds timeOfDay() const override;
    void openUrl(const std::string& url) override;
    void showReviewPopup() override {}
    void showNookRatingPopup(const std::string&) override {}
    void showNookProductPopup(const std::string&) override {}

private:
    std::chrono::steady_clock::time_point launch_ = std::chrono::steady_clock::now();
};

} // namespace coralwend::host
