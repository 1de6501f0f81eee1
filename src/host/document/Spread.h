#pragma once

#include "host/core/Geometry.h"
#include "host/document/TaggedObject.h"

namespace host {

class Layer;
class PageItem;
class Spread;

class Page final : public TaggedObject {
public:
    static constexpr ClassID kBossClass = kPageBoss;

    /// Becomes the spread's last page. The spread must not be in its document's lists yet.
    Page(const UIDRef& self, Spread& spread);

    Spread& GetSpread() const;
    int32_t IndexInSpread() const { return indexInSpread_; }
    /// The trimmed page, in its spread's coordinates.
    PMRect Bounds() const;

    /// The spread's items that lie on this page, in the spread's order.
    UIDList Items() const;

    /// The page of a master spread whose items show behind this page's own; null without one.
    Page* Master() const;
    void SetMaster(const Page& masterPage);

private:
    UID spread_;
    int32_t indexInSpread_;
    Journalled<UID> master_;
};

struct MasterName {
    PMString prefix;
    PMString baseName;
};

/// Pages side by side and the items on and around them. Its coordinates start at the first page's top left corner.
class Spread final : public DatabaseObject {
public:
    static constexpr ClassID kBossClass = kSpreadBoss;

    explicit Spread(const UIDRef& self) : DatabaseObject(kBossClass, self) {}

    const UIDList& Pages() const { return *pages_; }
    Page& GetPage(int32_t index) const { return pages_->at(static_cast<size_t>(index)).Get<Page>(); }
    /// All its pages, trimmed.
    PMRect Bounds() const;

    /// The top-level items. Within a layer, a later one lies in front of an earlier one.
    const UIDList& Items() const { return *items_; }
    /// Puts an item that has no parent in front of the layer's others.
    void Append(PageItem& item, const Layer& layer);

    /// Of the pages that a top-level item touches, the one nearest its centre; null for an item on the pasteboard.
    Page* PageOf(const PageItem& item) const;

    /// Only a master spread has a name.
    const MasterName& Name() const { return *name_; }
    void SetName(MasterName name) { name_.Edit(*this) = std::move(name); }

private:
    friend class Group;
    friend class Page;
    friend class PageItem;

    Journalled<UIDList> pages_;
    Journalled<UIDList> items_;
    /// Few spreads have one.
    Shared<MasterName> name_;
};

}  // namespace host
