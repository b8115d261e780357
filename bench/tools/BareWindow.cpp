// A bare SDL window, the floor for the game's start: it opens a window as the game does, with a renderer, clears it
// and shows that one frame, then says so on standard output. With a number of seconds it keeps showing frames for that
// long, so that its memory can be measured beside the game's.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <SDL.h>

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL did not start: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window != nullptr
                                 ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
                                 : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "No window with a renderer: %s\n", SDL_GetError());
        return 1;
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    bool first = true;
    do {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        }
        SDL_SetRenderDrawColor(renderer, 57, 64, 107, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (first) {
            std::puts("First frame shown");
            std::fflush(stdout);
            first = false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    } while (std::chrono::steady_clock::now() < until);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
