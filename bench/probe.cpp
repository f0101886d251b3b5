// Preloaded into a program, this writes one byte to descriptor 3 for each picture that the program shows. The
// game is then measured as it ships, with no hook of its own.

#include <dlfcn.h>
#include <unistd.h>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present =
        reinterpret_cast<void (*)(SDL_Renderer*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    present(renderer);
    [[maybe_unused]] const auto written = write(3, ".", 1);
}
