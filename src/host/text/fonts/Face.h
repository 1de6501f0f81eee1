#pragma once

#include "host/core/Files.h"
#include "host/text/Font.h"

namespace host {

/// A family and the style within it, each in all the font's languages, English first.
struct FaceName {
    std::vector<PMString> families;
    std::vector<PMString> styles;
};

/// What makes one face of a family nearer to a style than another.
struct FaceTraits {
    PMReal weight = 400;
    /// In percent of the normal width.
    PMReal width = 100;
    bool italic = false;
};

/// A font, and what it is looked up by.
struct Face {
    std::shared_ptr<const Font> font;
    /// The name within the whole family, then the older one within a group of at most four styles.
    std::vector<FaceName> names;
    FaceTraits traits;
};

// The faces of a TrueType or OpenType file or collection; none for any other file.

/// Keeps a copy of the file, which may then change or go.
std::vector<Face> ReadFaces(const IDFile& file);
/// Reads only what is used, from a file that stays as it is.
std::vector<Face> MapFaces(const IDFile& file);

}  // namespace host
