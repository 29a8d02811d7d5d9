/* An SDL 2 window in the shape drawn in Morvane. Write the header first:
 *   morvane-cli convert myshape.dat shape.h --kind sdl2 */
#include <SDL.h>
#include <SDL_shape.h>

#include "shape.h"

/* Paints the window's one colour; the shape cuts it out. */
static void paint(SDL_Window *window) {
  SDL_Surface *surface = SDL_GetWindowSurface(window);
  if (!surface) return;
  SDL_FillRect(surface, NULL, SDL_MapRGB(surface->format, 200, 16, 46));
  SDL_UpdateWindowSurface(window);
}

int main(int argc, char *argv[]) {
  SDL_Surface *mask;
  SDL_Window *window;
  SDL_Event event;
  int width, height;
  (void)argc;
  (void)argv;

  /* Drawn through OpenGL, SDL would create the window anew at its first
   * paint, without its shape: the window's surface is drawn in memory. */
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    SDL_Log("SDL: %s", SDL_GetError());
    return 1;
  }
  /* A shaped window must be exactly the size of its mask. */
  mask = shape_mask();
  if (!mask) {
    SDL_Log("SDL: %s", SDL_GetError());
    return 1;
  }
  width = mask->w;
  height = mask->h;
  SDL_FreeSurface(mask);

  window = SDL_CreateShapedWindow("Morvane example", SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, width, height, 0);
  if (!window || shape_apply(window) != 0) {
    SDL_Log("SDL: %s", SDL_GetError());
    return 1;
  }
  paint(window);

  /* The shape has no title bar to close it by: a click on it closes it. */
  while (SDL_WaitEvent(&event) && event.type != SDL_QUIT && event.type != SDL_MOUSEBUTTONDOWN) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
      paint(window);
    }
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
