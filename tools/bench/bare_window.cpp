// The yardstick of the benchmark: a bare SDL OpenGL window that draws one picture, and says when its first
// frame is on screen.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: wordgarden-bare PICTURE.png\n");
    return 2;
  }
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // If no accelerated renderer with vsync can be made, any renderer SDL offers will do, software
  // ones included.
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
  SDL_Texture* picture = IMG_LoadTexture(renderer, argv[1]);
  bool first = true;
  for (bool running = true; running;) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) running = false;
    SDL_SetRenderDrawColor(renderer, 140, 200, 255, 255);
    SDL_RenderClear(renderer);
    SDL_Rect at{540, 260, 200, 200};
    SDL_RenderCopy(renderer, picture, nullptr, &at);
    SDL_RenderPresent(renderer);
    // The benchmark searches this program's stderr for these words and stops its clock there, so
    // they must come after the first present and keep their wording.
    if (first) {
      std::fprintf(stderr, "first frame\n");
      first = false;
    }
    // Keeps the loop near 60 passes a second even where presenting does not wait for the display.
    SDL_Delay(16);
  }
  SDL_DestroyTexture(picture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
