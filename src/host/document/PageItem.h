#pragma once

#include "host/core/Geometry.h"
#include "host/document/TaggedObject.h"

namespace host {

/// Anything that is laid out: a Frame, a Group, or the Graphic in a frame.
///
/// An item has coordinates of its own, which its transform maps into its parent's. The parent is a spread, a group,
/// the frame of a graphic or the story of an inline item. Where an item ends up on its spread can depend on text, so
/// that is answered by "host/text/ItemGeometry.h".
class PageItem : public TaggedObject {
public:
    /// Frames, groups and graphics are the only items.
    static constexpr bool Admits(ClassID bossClass) {
        return bossClass == kFrameBoss || bossClass == kGroupBoss || bossClass == kGraphicBoss;
    }

    UIDRef Parent() const { return Ref(place_->parent); }
    /// The layer of a top-level item; null for any other, which lies on the layer of what holds it.
    UIDRef GetLayer() const { return Ref(place_->layer); }
    bool IsInline() const;

    /// In its own coordinates, without the stroke.
    virtual PMRect Bounds() const = 0;
    PMRect BoundsInParent() const { return Transform().ApplyToBox(Bounds()); }
    virtual const PMMatrix& Transform() const = 0;
    /// The map must be invertible. Setting the same one again changes nothing, so a copy keeps sharing it.
    void SetTransform(const PMMatrix& transform);

    /// Locks stop people, not commands.
    bool IsLocked() const { return extras_->locked; }
    void SetLocked(bool locked) { extras_.Edit(*this).locked = locked; }

    /// Bosses with an IAdornmentShape, which the painter calls for this item.
    const std::vector<ClassID>& Adornments() const { return extras_->adornments; }
    bool HasAdornment(ClassID adornment) const;
    /// Each does nothing when things are already so.
    void AddAdornment(ClassID adornment);
    void RemoveAdornment(ClassID adornment);

    /// Gives a new item the original's tags, plug-in data, lock and adornments.
    void CopyAttachmentsFrom(const PageItem& original);

    /// Takes the item out of its parent, an inline item together with its anchor character.
    void Detach();
    /// Detaches and deletes the item with all that it holds. A story goes with its last frame.
    void Delete();

protected:
    using TaggedObject::TaggedObject;

    virtual void DeleteContents() = 0;
    virtual PMMatrix& EditTransform() = 0;

private:
    friend class Frame;
    friend class Group;
    friend class Spread;
    friend class Story;

    struct Place {
        UID parent = kInvalidUID;
        UID layer = kInvalidUID;
    };
    struct Extras {
        bool locked = false;
        std::vector<ClassID> adornments;
    };

    void AttachTo(const DatabaseObject& parent, UID layer = kInvalidUID);
    /// For an item whose parent has let go of it, or goes too.
    void DeleteUnlisted();

    Journalled<Place> place_;
    Shared<Extras> extras_;
};

/// An item of a kind that is seldom copied, which keeps its transform in the object. A frame keeps its own with what
/// its copies share.
class ItemWithOwnTransform : public PageItem {
public:
    const PMMatrix& Transform() const final { return *transform_; }

protected:
    using PageItem::PageItem;

private:
    PMMatrix& EditTransform() final { return transform_.Edit(*this); }

    Journalled<PMMatrix> transform_;
};

class Group final : public ItemWithOwnTransform {
public:
    static constexpr ClassID kBossClass = kGroupBoss;

    explicit Group(const UIDRef& self) : ItemWithOwnTransform(kBossClass, self) {}

    /// Whether they are distinct top-level items of one spread, and at least one.
    static bool CanBeMadeOf(const UIDList& items);
    /// The group takes the place and layer of the frontmost.
    static Group& Of(const UIDList& items);

    /// From back to front.
    const UIDList& Children() const { return *children_; }
    /// Puts an item that has no parent in front of the others.
    void Append(PageItem& item);

    PMRect Bounds() const override;

private:
    friend class PageItem;

    void DeleteContents() override;

    Journalled<UIDList> children_;
};

}  // namespace host
