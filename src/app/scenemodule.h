#pragma once

#include "engine/object.h"
#include "engine/platform.h"

namespace coralwend::app {

/// What a change of scene may hand to the incoming scene.
using SceneParams = engine::Values;

/// One visit to a screen. The constructor builds the whole screen and registers its listeners; the scene
/// manager destroys the `scenegroup`, and then this object, when the change away from it has ended.
class scenemodule {
public:
    scenemodule() = default;
    scenemodule(const scenemodule&) = delete;
    scenemodule& operator=(const scenemodule&) = delete;
    virtual ~scenemodule() = default;

    virtual engine::Object scenegroup() const = 0;

    /// Called once the group is in place, before it fades in.
    virtual void initVars() {}
    /// Called right after the group has been destroyed.
    virtual void cleanGroup() {}
    /// Called just before the module is unloaded.
    virtual void clean() {}
};

} // namespace coralwend::app
