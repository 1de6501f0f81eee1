#include "labels/color/Swatches.h"

namespace corvane {

ErrorCode CorvaneColorSwatchCommand::CreateColorSwatch(IDocument& document, const PMString& name, ColorType type,
                                                       const Color& color) {
    if (document.FindSwatch(name)) return kFailure;
    document.NewSwatch(name, type, color);
    return kSuccess;
}

UID FindOrCreateSwatch(IDocument& document, const PMString& name, const Color& color) {
    const Swatch* existing = document.FindSwatch(name);
    return (existing ? *existing : document.NewSwatch(name, ColorType::kProcess, color)).GetUID();
}

UID AddSwatch(IDocument& document, const PMString& name, double c, double m, double y, double k) {
    return FindOrCreateSwatch(document, name, Color::CMYK(c / 100, m / 100, y / 100, k / 100));
}

const Swatch* FindSwatchForColorUID(const IDocument& document, UID color) {
    return document.Ref(color).Find<Swatch>();
}

}  // namespace corvane
