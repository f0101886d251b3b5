#pragma once

#include "app/scenemodule.h"
#include "engine/engine.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace coralwend::app {

/// Builds one visit to a screen.
using SceneMaker = std::function<std::unique_ptr<scenemodule>(const SceneParams&)>;

/// The colour that "fade" passes through: black, unless given by its name or by its channels.
struct FadeColor {
    FadeColor() = default;
    FadeColor(const char* name);
    FadeColor(double red, double green, double blue) : color{red, green, blue} {}

    engine::Color color{0, 0, 0};
};

/// The scene manager. It builds the incoming scene, fades to it while it blocks all touches, and then
/// destroys the old one with whatever that left on the stage.
class scenewright {
public:
    /// The name that stands for the absence of a scene.
    static constexpr const char* noScene = "main";

    explicit scenewright(engine::Engine& engine);
    scenewright(const scenewright&) = delete;
    scenewright& operator=(const scenewright&) = delete;

    void addScene(std::string name, SceneMaker maker);

    /// `effect` is "crossfade" or "fade"; any other swaps the scenes after `safeDelay`. A call made while
    /// a change runs is lost.
    void changeScene(const std::string& name, std::string_view effect = {}, FadeColor color = {});
    void changeScene(const SceneParams& params, const std::string& name, std::string_view effect = {},
                     FadeColor color = {});

    void changeFxTime(engine::Time time) { fxTime_ = time; }
    void changeSafeDelay(engine::Time delay) { safeDelay_ = delay; }

    /// No change keeps the scene that it leaves.
    std::string getPrevScene() const { return noScene; }
    const std::string& getCurrScene() const { return current_.name; }
    const std::string& getNextScene() const { return next_.name; }
    /// From the start of the change to a scene until the end of the change away from it.
    bool isLoaded(std::string_view name) const;
    bool isChangingScene() const { return isChangingScene_; }

    /// Shows "Scenewright ERROR: " and the text in an alert, and ends the program when it is closed, with
    /// the detail among its last words. Without `showDebug` it ends the program at once.
    void reportError(const std::string& text, const std::string& detail = {});

    /// The root of all scenes.
    const engine::Object scenewrightView;
    /// Whether a failure is shown in an alert before it ends the program.
    bool showDebug = true;

private:
    struct Scene {
        std::string name = noScene;
        std::unique_ptr<scenemodule> module;
        engine::Object group;
    };

    void sweep(const Scene& scene);
    bool loadScene(const std::string& name, const SceneParams& params);
    void crossfade();
    void fadeThrough(engine::Color color);
    void finishChange();
    engine::Object freshSlot(engine::Object old);
    void restackLayers();
    void parkNextSlot();
    engine::Object newCover(engine::Object layer, engine::Color color, double alpha);
    /// Runs a step of a scene's own, and reports `failure` if it throws.
    bool attempt(const engine::Action& step, const std::string& failure);

    engine::Engine& engine_;
    std::map<std::string, SceneMaker> makers_;
    engine::Object currentSlot_;
    engine::Object previousSlot_;
    engine::Object nextSlot_;
    engine::Object blockerLayer_;
    engine::Object effectLayer_;
    engine::Object touchBlocker_;
    /// What stood on the stage before the first scene, and so belongs to none.
    std::vector<engine::Object> fixtures_;
    Scene current_;
    Scene next_;
    bool isChangingScene_ = false;
    engine::Time fxTime_ = std::chrono::milliseconds{500};
    engine::Time safeDelay_ = std::chrono::milliseconds{100};
};

} // namespace coralwend::app
