#pragma once

// What differs from one installation of the print service to another. The configuration can override the first four.

namespace corvane::deployment {

constexpr char kDomainSuffix[] = ".corvane.example";
constexpr char kProductRegistryUrl[] = "http://api.corvane.example";
constexpr char kPublicSiteUrl[] = "http://www.corvane.example";
constexpr char kDevelopmentSiteUrl[] = "http://dev.corvane.example:8080";

/// Where the owner of a menu board looks after the store.
constexpr char kStoreAdminHost[] = "stores.corvane.example";

/// The shop's sub-domain until a ticket names another.
constexpr char kDefaultShop[] = "shop";

/// The start of every XMP namespace of the service. Saved documents carry it.
constexpr char kXMPNamespaceHost[] = "http://www.corvane.example";

/// A login name that contains this belongs to the service itself, and always gets the default domain suffix.
constexpr char kAccountMarker[] = "crvn";

/// A login name that contains one of these uploads to the development site.
constexpr const char* kDevelopmentAccountMarkers[] = {"crvndev", "crvntest"};

}  // namespace corvane::deployment
