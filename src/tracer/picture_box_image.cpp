#include "tracer/picture_box_image.h"

namespace morvane {

Raster PictureBoxImage(const Raster& picture, Colour background) {
  Raster image(picture.Width() + 2, picture.Height() + 2, background);
  image.DrawPicture(picture);
  return image;
}

}  // namespace morvane
