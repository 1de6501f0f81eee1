/*
 * Converts single colours and whole bitmaps to 8-bit sRGB with Little CMS. Lab colours go through
 * a built-in profile; inks go through ConvertInks, which uses the press profile or, where that
 * cannot be read, simple arithmetic. Both ToRGB functions share that path but not the conversion:
 * colours use one that is quick to make, bitmaps one that is quick to run.
 */
#include "host/render/ColorConversion.h"

#include <cmath>
#include <memory>

#include <lcms2.h>

#include "host/core/Environment.h"

namespace host {
namespace {

using Profile = std::unique_ptr<void, decltype(&cmsCloseProfile)>;
using Conversion = std::unique_ptr<void, decltype(&cmsDeleteTransform)>;

/// Working out a table takes longer than converting all the swatches of a document, but pays for a picture.
constexpr cmsUInt32Number kForColors = cmsFLAGS_NOOPTIMIZE;
constexpr cmsUInt32Number kForPictures = 0;

// Both profiles are needed only while the transform is being created, so they may be closed
// afterwards.
Conversion ConversionFrom(const Profile& source, cmsUInt32Number format, cmsUInt32Number use) {
    const Profile screen(cmsCreate_sRGBProfile(), cmsCloseProfile);
    return {cmsCreateTransform(source.get(), format, screen.get(), TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC,
                               use | cmsFLAGS_BLACKPOINTCOMPENSATION),
            cmsDeleteTransform};
}

/// Null on a machine that lacks the profile.
Conversion InkConversion(cmsUInt32Number use) {
    const Profile press(cmsOpenProfileFromFile(CMYK_PROFILE, "r"), cmsCloseProfile);
    if (press) return ConversionFrom(press, TYPE_CMYK_8, use);
    Warn(CMYK_PROFILE ": cannot be read, so previews show CMYK colours only roughly");
    return {nullptr, cmsDeleteTransform};
}

/// Each conversion is made when first needed, and kept.
template <cmsUInt32Number kUse>
void ConvertInks(const uint8_t* inks, uint8_t* lights, size_t count) {
    // Each kUse has its own static. A null result is kept as well, so a missing profile is looked
    // for, and warned about, at most once per use.
    static const Conversion conversion = InkConversion(kUse);
    if (conversion) return cmsDoTransform(conversion.get(), inks, lights, static_cast<cmsUInt32Number>(count));

    // Each light is what its ink leaves, dimmed by the black: inks of 255, 0, 0, 51 give 0, 204,
    // 204.
    for (const uint8_t* end = inks + count * 4; inks != end; inks += 4) {
        for (size_t ink = 0; ink < 3; ++ink)
            *lights++ = static_cast<uint8_t>((255 - inks[ink]) * (255 - inks[3]) / 255);
    }
}

}  // namespace

Color ToRGB(const Color& color) {
    if (color.space == ColorSpace::kRGB) return color;

    const std::array<double, 4> components = color.Clamped().components;
    std::array<uint8_t, 3> lights{};
    if (color.space == ColorSpace::kLab) {
        static const Conversion conversion =
            ConversionFrom(Profile(cmsCreateLab4Profile(nullptr), cmsCloseProfile), TYPE_Lab_DBL, kForColors);
        // TYPE_Lab_DBL takes three doubles for a colour, so the fourth component is not read.
        cmsDoTransform(conversion.get(), components.data(), lights.data(), 1);
    } else {
        // Any space other than RGB and Lab is treated as four inks. A component of 0.5 becomes
        // 128; one above 1 would not fit the byte, hence the clamping first.
        std::array<uint8_t, 4> inks{};
        for (size_t ink = 0; ink < inks.size(); ++ink)
            inks[ink] = static_cast<uint8_t>(std::lround(components[ink] * 255));
        ConvertInks<kForColors>(inks.data(), lights.data(), 1);
    }
    return Color::RGB(lights[0] / 255.0, lights[1] / 255.0, lights[2] / 255.0);
}

Bitmap ToRGB(const Bitmap& inks) {
    Assert(inks.format == PixelFormat::kCMYK);
    const size_t count = inks.pixels.size() / 4;
    Bitmap lights{PixelFormat::kRGB, inks.width, inks.height, std::vector<uint8_t>(count * 3)};
    // All pixels are converted in one call, which relies on the rows following each other without
    // gaps, four bytes in and three out for each pixel.
    ConvertInks<kForPictures>(inks.pixels.data(), lights.pixels.data(), count);
    return lights;
}

}  // namespace host
