#pragma once

#include "host/text/fonts/Face.h"

namespace host {

/// The faces that answer to one family name. Of two that are equally good, the one added first is taken.
class Family {
public:
    explicit Family(PMString name) : name_(std::move(name)) {}

    /// Ignores the faces of other families.
    void Add(std::span<const Face> faces);

    /// Null when the family has no such style.
    std::shared_ptr<const Font> Exactly(const PMString& style) const;
    /// Null when the family is empty.
    std::shared_ptr<const Font> NearestTo(const PMString& style) const;
    std::vector<PMString> Styles() const;

private:
    struct Member {
        std::shared_ptr<const Font> font;
        std::vector<PMString> styles;
        FaceTraits traits;
    };

    PMString name_;
    std::vector<Member> members_;
};

}  // namespace host
