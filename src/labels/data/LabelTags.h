#pragma once

// The key/value tags by which an item is marked as a label, and which scripts can read too. A few are on pages. On an
// object that carries no tags, reading gives "" or false and writing does nothing. A tag is only written if it changes.

#include "api/Host.h"

namespace corvane {

namespace tag {

constexpr std::string_view kLabel = "CorvaneLabel";
constexpr std::string_view kName = "CorvaneLabel_Name";
/// The field by which jobs address the label. Of a QR-code label, the kind of code.
constexpr std::string_view kTag = "CorvaneLabel_Tag";
constexpr std::string_view kDb = "CorvaneLabel_Db";
constexpr std::string_view kType = "CorvaneLabel_Type";
constexpr std::string_view kMultiline = "CorvaneLabel_Multiline";
constexpr std::string_view kCSVUsage = "CorvaneLabel_CSVUsage";
/// The UID of the template's item, which its copies keep.
constexpr std::string_view kOrgSelfUID = "CorvaneLabel_OrgSelfUID";
constexpr std::string_view kAutoSized = "CorvaneLabel_AutoSized";
constexpr std::string_view kGroupLabel = "CorvaneLabel_GroupLabel";
constexpr std::string_view kParentLabel = "CorvaneLabel_ParentLabel";
constexpr std::string_view kCalendarLabel = "CorvaneCalendarLabel";

constexpr std::string_view kPostpress = "Postpress";
constexpr std::string_view kPostpressLabel = "Postpress_Label";

constexpr std::string_view kMenuProperty = "MenuLabel_Property";
constexpr std::string_view kMenuContent = "MenuLabel_Content";
constexpr std::string_view kMenuParentOrgUID = "MenuLabel_ParentOrgUID";

// On pages
constexpr std::string_view kUseCropMarks = "UseCropMarks";
constexpr std::string_view kUsedTemplate = "UsedTemplate";
constexpr std::string_view kMenuBusinessLicenseNumber = "MenuLabel_BusinessLicenseNumber";
constexpr std::string_view kMenuStoreName = "MenuLabel_StoreName";
constexpr std::string_view kMenuTableCount = "MenuLabel_TableCount";
constexpr std::string_view kMenuTelNumber = "MenuLabel_TelNumber";
constexpr std::string_view kMenuAddress = "MenuLabel_Address";
constexpr std::string_view kMenuOpeningTime = "MenuLabel_OpeningTime";
constexpr std::string_view kMenuClosingTime = "MenuLabel_ClosingTime";

}  // namespace tag

PMString GetItemLabelTag(std::string_view key, const UIDRef& item);
inline constexpr auto& GetItemLabelTag2 = GetItemLabelTag;
void SetItemLabelTag(std::string_view key, const UIDRef& item, const PMString& value);

/// A flag is on when its tag contains "true" or "kTrue". An empty tag is off, except that of CSV usage.
bool GetItemLabelFlag(std::string_view key, const UIDRef& item);
void SetItemLabelFlag(std::string_view key, const UIDRef& item, bool on);

// clang-format off
inline PMString GetLabelName(const UIDRef& item)       { return GetItemLabelTag(tag::kName, item); }
inline PMString GetLabelTag(const UIDRef& item)        { return GetItemLabelTag(tag::kTag, item); }
inline PMString GetLabelType(const UIDRef& item)       { return GetItemLabelTag(tag::kType, item); }
inline PMString GetLabelDb(const UIDRef& item)         { return GetItemLabelTag(tag::kDb, item); }
inline PMString GetLabelOrgSelfUID(const UIDRef& item) { return GetItemLabelTag(tag::kOrgSelfUID, item); }
inline PMString GetPostpressLabel(const UIDRef& item)  { return GetItemLabelTag(tag::kPostpressLabel, item); }

inline void SetLabelName(const UIDRef& item, const PMString& to)        { SetItemLabelTag(tag::kName, item, to); }
inline void SetLabelTag(const UIDRef& item, const PMString& to)         { SetItemLabelTag(tag::kTag, item, to); }
inline void SetLabelType(const UIDRef& item, const PMString& to)        { SetItemLabelTag(tag::kType, item, to); }
inline void SetLabelDb(const UIDRef& item, const PMString& to)          { SetItemLabelTag(tag::kDb, item, to); }
inline void SetLabelOrgSelfUID(const UIDRef& item, const PMString& to)  { SetItemLabelTag(tag::kOrgSelfUID, item, to); }
inline void SetLabelGroupLabel(const UIDRef& item, const PMString& to)  { SetItemLabelTag(tag::kGroupLabel, item, to); }
inline void SetLabelParentLabel(const UIDRef& item, const PMString& to) { SetItemLabelTag(tag::kParentLabel, item, to); }
inline void SetPostpressLabel(const UIDRef& item, const PMString& to)   { SetItemLabelTag(tag::kPostpressLabel, item, to); }

inline bool IsCorvaneLabel(const UIDRef& item)   { return GetItemLabelFlag(tag::kLabel, item); }
inline bool IsLabelMultiline(const UIDRef& item) { return GetItemLabelFlag(tag::kMultiline, item); }
inline bool IsLabelCSVUsage(const UIDRef& item)  { return GetItemLabelFlag(tag::kCSVUsage, item); }
inline bool IsLabelAutoSized(const UIDRef& item) { return GetItemLabelFlag(tag::kAutoSized, item); }
inline bool IsPostpressItem(const UIDRef& item)  { return GetItemLabelFlag(tag::kPostpress, item); }
inline bool IsUseCropMarks(const UIDRef& page)   { return GetItemLabelFlag(tag::kUseCropMarks, page); }

inline void SetCorvaneLabel(const UIDRef& item, bool on)   { SetItemLabelFlag(tag::kLabel, item, on); }
inline void SetLabelMultiline(const UIDRef& item, bool on) { SetItemLabelFlag(tag::kMultiline, item, on); }
inline void SetLabelCSVUsage(const UIDRef& item, bool on)  { SetItemLabelFlag(tag::kCSVUsage, item, on); }
inline void SetLabelAutoSized(const UIDRef& item, bool on) { SetItemLabelFlag(tag::kAutoSized, item, on); }
inline void SetPostpressItem(const UIDRef& item, bool on)  { SetItemLabelFlag(tag::kPostpress, item, on); }
inline void SetUseCropMarks(const UIDRef& page, bool on)   { SetItemLabelFlag(tag::kUseCropMarks, page, on); }
inline void SetUsedTemplate(const UIDRef& page, bool on)   { SetItemLabelFlag(tag::kUsedTemplate, page, on); }
// clang-format on

/// The calendar plug-in writes this tag, and only ever "true".
bool IsCalendarLabel(const UIDRef& item);
bool IsQRCodeLabel(const UIDRef& item);
/// Makes the item the template item that its copies will refer to.
void StampOrgSelfUID(const UIDRef& item);

}  // namespace corvane
