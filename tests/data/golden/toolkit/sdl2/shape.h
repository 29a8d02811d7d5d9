/* The shape of "shape.pas" for SDL 2, written by Morvane.
 *
 * Include this header in an SDL 2 program, C or C++.
 * shape_apply(window) sets the shape of a window made by SDL_CreateShapedWindow
 *   exactly 4 by 5 pixels, and returns SDL_SetWindowShape's result.
 * shape_mask() gives the shape as a new ARGB8888 surface, alpha 255 inside and
 *   0 outside; the caller frees it.
 * Coordinates are pixels from the window's top-left corner; what lies above or
 * left of it is left out.
 * Set SDL_HINT_FRAMEBUFFER_ACCELERATION to "0" before SDL_Init if the program
 *   draws with SDL_GetWindowSurface: otherwise SDL makes the window anew at the
 *   first call and the shape is lost.
 */
#pragma once

#include <SDL.h>

/* x, y, width, height of each rectangle, top to bottom, then left to right. */
static const SDL_Rect shape_rects[] = {
    {0, 0, 4, 2},
    {1, 2, 2, 3},
};

static inline SDL_Surface *shape_mask(void)
{
    SDL_Surface *mask = SDL_CreateRGBSurfaceWithFormat(0, 4, 5, 32, SDL_PIXELFORMAT_ARGB8888);
    if (mask == NULL)
        return NULL;
    SDL_FillRect(mask, NULL, 0);
    SDL_FillRects(mask, shape_rects, (int)(sizeof shape_rects / sizeof shape_rects[0]), 0xFFFFFFFF);
    return mask;
}

static inline int shape_apply(SDL_Window *window)
{
    SDL_Surface *mask = shape_mask();
    SDL_WindowShapeMode mode;
    int result;
    mode.mode = ShapeModeBinarizeAlpha;
    mode.parameters.binarizationCutoff = 128;
    /* Without a mask (out of memory) SDL refuses the call itself. */
    result = SDL_SetWindowShape(window, mask, &mode);
    SDL_FreeSurface(mask);
    return result;
}
