#pragma once

// What the UI plug-in hands over for a request to the print service. The order of the members is fixed, and a spare
// one is that plug-in's own. A URL is the full address of the request.

#include <map>

#include "api/Host.h"

namespace corvane {

struct AccountRequest {
    PMString URL;
    PMString HostKey;
    PMString Password;
};

struct TemplateSearchRequest {
    PMString URL;
    PMString HostKey;
    /// The product's code.
    PMString GCode;
    PMString TemplateName;
    PMString Type;
    PMString Spare1;
    /// Without it, the range is not sent.
    PMString DocSize;
    PMString RangeStart;
    PMString RangeEnd;
};

struct TemplateInfoRequest {
    PMString URL;
    PMString HostKey;
    PMString GCode;
    /// The template's index in the catalogue.
    PMString Idx;
};

struct TemplateRegRecord {
    PMString Spare1;
    PMString URL;
    PMString Maker;
    PMString HostKey;
    PMString Spare2;
    PMString Spare3;
    /// The product's.
    PMString Code;
    PMString Spare4;
    PMString Name;
    PMString Type;

    // Filled by the registration. Lengths are millimetres.
    PMString FileSize;
    PMString Width;
    PMString Height;
    PMString BleedTop;
    PMString BleedBottom;
    PMString BleedInside;
    PMString BleedOutside;

    PMString Spare5;
    PMString Detail1;
    PMString Detail2;
    PMString Detail3;
    PMString Detail4;
    PMString Detail5;
    PMString AppName;
    PMString AppVersion;
    PMString UIMajorVersion;
    PMString Spare6;
    PMString Spare7;
    PMString Spare8;
    /// Where one of these does not exist, a picture of the first spread takes its place.
    IDFile ThumbnailFile;
    IDFile PreviewFile;

    PMString GetWidth() const { return Width; }
    IDFile GetThumbnailFile() const { return ThumbnailFile; }
    IDFile GetPreviewFile() const { return PreviewFile; }
};

struct ShortURLRequest {
    /// These two are joined as they are.
    PMString ServiceURL;
    PMString RequestAPI;
    PMString Spare1;
    PMString Spare2;
    PMString Spare3;
    PMString Spare4;
    PMString GoodsId;
    PMString Spare5;
    PMString UserName;
};

struct ShortURLOptions {
    PMString Title;
    PMString Description;
    PMString Spare1;
    /// Has no effect.
    PMString PDFPageOption;
    /// 1 publishes spreads, and anything else pages.
    int32_t PDFMode = 0;
};

/// The shop or restaurant whose menu board a document is.
struct StoreInfo {
    PMString Spare1;
    PMString URL;
    PMString BusinessLicenseNumber;
    PMString StoreName;
    PMString TableCount;
    PMString TelNumber;
    PMString Address;
    PMString OpeningTime;
    PMString ClosingTime;
};

/// The labels of a menu board, each with its text.
using StoreMenuMap = std::map<UIDRef, PMString>;

/// What a template package says of its form.
struct FormInfoRecord {
    PMString DealerId;
    PMString Spare1;
    PMString FormType;
    PMString Company;
    PMString Name;
    /// Without it, the package's PDF shows the labelled text frames empty.
    bool HasSubInput = false;
    bool UseCropMarks = false;
};

}  // namespace corvane
