// Linked into the programs of a sanitized build.

/// Keeps every library loaded. What a graphics driver holds in its globals would look leaked once SDL had
/// unloaded it, and could not even be suppressed by name.
extern "C" int dlclose(void*) {
    return 0;
}

/// Fontconfig links its data by offsets, which the leak checker cannot follow, and SDL keeps its connections
/// to D-Bus until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

/// The programs' standard error is part of what the tests look at.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
