#pragma once

#include <cstdarg>
#include <string>

#include "api/Host.h"
#include "host/core/FileStream.h"
#include "host/core/Time.h"

namespace corvane {

/// printf into a string. Real numbers go through Decimal instead, which no locale can change.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string FormatArguments(const char* format, va_list arguments);

PMString ConcatPMString(const PMString& first, const PMString& second);
PMString CharToPMString(UTF32TextChar character);
void AppendWideStringMapped(const WideString& text, PMString& out);

/// Returns how many were removed.
int32_t RemoveAllChar(WideString& text, UTF32TextChar character);
void RemoveLineBreaks(WideString& text);
void RemoveEndNestedStyleChars(WideString& text);
void RemoveTabChars(WideString& text);
/// Each CR and each LF becomes "<br>".
void LineBreaksToBr(WideString& text);
/// Korean systems show the backslash as the won sign, and some write that as "<20A9>".
PMString ReplaceWonSignEscape(PMString text);

/// Appends the pieces to `out`, empty ones too, except an empty last one.
void SplitString(const PMString& text, K2Vector<PMString>& out, char16_t separator);
/// Reads "1,2,3,4". Empty pieces are skipped, and a target without a piece keeps its value.
void ParseFourNumbers(const PMString& text, double& first, double& second, double& third, double& fourth);
/// What follows the last slash, backslash or colon.
PMString FileNameFromPath(const PMString& path);
/// "500Byte (500Byte)", "2KB (2048 Byte)" or "1.50MB (1572864 Byte)".
PMString FormatFileSize(uint32_t bytes);

/// The number by which jobs and label tags address an item.
constexpr int32_t UIDToNumber(UID uid) {
    return static_cast<int32_t>(ToNumber(uid));
}

IDTime MakeCurrentIDTime();
/// The local time as "2026-03-05 09:05:07", and as "20260305090507".
PMString GetDateTimeString();
PMString GetCompactTimestamp();

/// Writes the line and CR LF.
void WriteLineToStream(FileStream& stream, std::string_view line);

}  // namespace corvane
