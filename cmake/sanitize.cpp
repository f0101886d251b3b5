// Linked into the programs of a sanitized build.

/// Keeps every library loaded. What a graphics driver holds in its globals would look leaked once SDL had
/// unloaded it, and could not even be suppressed by name.
extern "C" int dlclose(void*) {
    return 0;
}
