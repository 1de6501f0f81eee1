#pragma once

#include <cstdint>

namespace host {

/// Names a kind of boss: a set of interfaces that live and die together.
enum class ClassID : uint32_t {};
/// Names an interface on a boss.
enum class PMIID : uint32_t {};
/// Names a class that implements an interface.
enum class ImplementationID : uint32_t {};
/// Names bytes that a plug-in brings along, such as a picture.
enum class ResourceID : uint32_t {};
/// Names an object in its database, for as long as the object exists: in memory and in the saved file.
enum class UID : uint32_t {};

constexpr UID kInvalidUID{0};

constexpr uint32_t ToNumber(UID uid) {
    return static_cast<uint32_t>(uid);
}

// The host's bosses. A plug-in's boss table may add interfaces to any of them.
constexpr ClassID kSessionBoss{1};
constexpr ClassID kUtilsBoss{2};
constexpr ClassID kWorkspaceBoss{3};
constexpr ClassID kDocumentBoss{4};
constexpr ClassID kLayerBoss{5};
constexpr ClassID kSwatchBoss{6};
constexpr ClassID kSpreadBoss{7};
constexpr ClassID kPageBoss{8};
constexpr ClassID kFrameBoss{9};
constexpr ClassID kGroupBoss{10};
constexpr ClassID kGraphicBoss{11};
constexpr ClassID kLinkBoss{12};
constexpr ClassID kStoryBoss{13};
constexpr ClassID kTableBoss{14};
constexpr ClassID kSelectionBoss{15};
constexpr ClassID kLayoutSelectionBoss{16};
constexpr ClassID kTextSelectionBoss{17};
constexpr ClassID kDefaultsSelectionBoss{18};

/// Every boss answers this with itself.
constexpr PMIID IID_IBOSS{0};

// The interfaces that the host calls and plug-ins implement.
constexpr PMIID IID_ICOMMAND{1};
constexpr PMIID IID_IBOOLDATA{2};
constexpr PMIID IID_IOBSERVER{3};
constexpr PMIID IID_IERRORSTRINGSERVICE{4};
constexpr PMIID IID_ISTARTUPSHUTDOWNSERVICE{5};
constexpr PMIID IID_IIDLETASK{6};
constexpr PMIID IID_IK2SERVICEPROVIDER{7};
constexpr PMIID IID_IRESPONDER{8};
constexpr PMIID IID_IADORNMENTSHAPE{9};
constexpr PMIID IID_ITEXTADORNMENT{10};
constexpr PMIID IID_IATTRREPORT{11};
constexpr PMIID IID_IPDFEXPORTSETUPPROVIDER{12};
constexpr PMIID IID_ISCRIPTPROVIDER{13};

/// The host's own IBoolData, which is not saved.
constexpr ImplementationID kBoolDataImpl{1};

}  // namespace host
