// The floor for launch time, memory and idling: the game's window, renderer and sound device, and one
// picture.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <iostream>
#include <string>

// Opens a vsynced window of the given size, draws the picture once over all of it, and then waits
// for a quit event. Nothing is drawn again after that first present, so the program's later
// processor use comes from waiting alone.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: barewindow WIDTH HEIGHT PICTURE\n";
        return 2;
    }
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO);
    SDL_Window* window =
        SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::stoi(argv[1]),
                         std::stoi(argv[2]), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    SDL_Texture* picture = IMG_LoadTexture(renderer, argv[3]);
    if (!picture || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        std::cerr << "barewindow: " << SDL_GetError() << '\n';
        return 1;
    }
    SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    // SDL_WaitEvent blocks until something arrives, so the empty body does not spin. The loop also
    // ends if waiting itself fails.
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
    }
}
