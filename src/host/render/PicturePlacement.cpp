/*
 * Finds how many pixels a drawn picture needs and decodes it to that size; the matrix given to
 * PixelsNeeded must already include the one from PlacementIn.
 */
#include "host/render/PicturePlacement.h"

namespace host {

PMMatrix PlacementIn(const PMRect& box, const Picture& picture) {
    return picture.Orientation().Then(PMMatrix::Mapping(kUnitSquare, box));
}

PixelSize PixelsNeeded(const Picture& picture, const PMMatrix& toGrid) {
    const auto needed = [](PMReal length, int32_t available) {
        return static_cast<int32_t>(std::fmin(std::fmax(std::round(length), 1), available));
    };
    return {needed(std::hypot(toGrid.a, toGrid.b), picture.Info().width),
            needed(std::hypot(toGrid.c, toGrid.d), picture.Info().height)};
}

Result<Bitmap> DecodeAt(const Picture& picture, PixelSize size) {
    const PictureInfo& info = picture.Info();
    // The side needing the larger share decides, so neither falls short: 500 x 100 of 1000 x 400
    // gives 0.5 against 0.25 and asks for a longer side of 500.
    const double share = std::fmax(1.0 * size.width / info.width, 1.0 * size.height / info.height);
    const auto longerSide = static_cast<int32_t>(std::ceil(share * std::max(info.width, info.height)));
    Result<Bitmap> bitmap = picture.DecodeAtLeast(longerSide);
    if (!bitmap || size == PixelSize{bitmap->width, bitmap->height}) return bitmap;
    return bitmap->Reduced(size.width, size.height);
}

}  // namespace host
