#pragma once

#include <array>

#include "host/core/Database.h"

namespace host {

enum class ColorSpace { kCMYK, kRGB, kLab };

/// CMYK and RGB components run from 0 to 1; L from 0 to 100, a and b from -128 to 127.
struct Color {
    ColorSpace space = ColorSpace::kCMYK;
    std::array<double, 4> components{};

    static constexpr Color CMYK(double c, double m, double y, double k) { return {ColorSpace::kCMYK, {c, m, y, k}}; }
    static constexpr Color RGB(double red, double green, double blue) { return {ColorSpace::kRGB, {red, green, blue}}; }
    static constexpr Color Lab(double l, double a, double b) { return {ColorSpace::kLab, {l, a, b}}; }

    /// With every component brought into its range.
    Color Clamped() const;
    /// The share of the way from paper white to this colour, in percent.
    Color Tinted(double percent) const;

    auto operator<=>(const Color&) const = default;
};

/// A spot colour is an ink of its own; its Color says what it looks like.
enum class ColorType { kProcess, kSpot };

/// Every document has these two.
constexpr UID kBlackSwatch{2};
constexpr UID kPaperSwatch{3};

/// A named colour of a document. It never changes.
class Swatch final : public DatabaseObject {
public:
    static constexpr ClassID kBossClass = kSwatchBoss;

    Swatch(const UIDRef& self, PMString name, ColorType type, const Color& color)
        : DatabaseObject(kBossClass, self), name_(std::move(name)), type_(type), color_(color.Clamped()) {}

    const PMString& Name() const { return name_; }
    ColorType Type() const { return type_; }
    const Color& GetColor() const { return color_; }

private:
    PMString name_;
    ColorType type_;
    Color color_;
};

/// What something is filled, stroked or written with. Without a swatch nothing is drawn.
struct Paint {
    UID swatch = kInvalidUID;
    /// Percent.
    double tint = 100;

    bool operator==(const Paint&) const = default;
};

}  // namespace host
