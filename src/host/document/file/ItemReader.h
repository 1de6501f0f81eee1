#pragma once

#include "host/document/Frame.h"
#include "host/document/Story.h"
#include "host/document/file/LinkReader.h"

namespace host::file {

/// Reads page items with all that they hold. What it returns has no parent yet.
class ItemReader {
public:
    ItemReader(ObjectMaker& maker, LinkReader& links) : maker_(maker), links_(links) {}

    /// Leaves the record to be finished by the caller, who may know more keys.
    PageItem& ReadItem(Record& record);

    /// For when all frames are there.
    void ThreadFrames() const;

private:
    struct Styles {
        CharacterStyle character;
        ParagraphStyle paragraph;
    };
    struct Thread {
        Story* story;
        const Json* frames;
    };

    PageItem& ReadNestedItem(const Json& node);
    static void ReadItemFields(Record& record, PageItem& item);
    Group& ReadGroup(Record& record);
    Frame& ReadFrame(Record& record, FrameShape shape);
    void ReadGraphic(const Json& node, Frame& frame);

    Story& ReadStory(const Json& node);
    Styles ReadStyles(Record& record, const Styles& inherited) const;
    void ReadRun(const Json& node, Story& story, const Styles& inherited);
    Table& ReadTable(const Json& node);

    ObjectMaker& maker_;
    LinkReader& links_;
    std::vector<Thread> threads_;
};

}  // namespace host::file
