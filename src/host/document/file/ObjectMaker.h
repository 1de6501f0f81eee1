#pragma once

#include "host/document/file/Forms.h"

namespace host::file {

/// Makes the objects of a file that is being read, and remembers where in the file each stands.
class ObjectMaker {
public:
    /// Objects without a UID will be numbered after all that `root` gives.
    ObjectMaker(IDocument& document, const Json& root);

    IDocument& Document() const { return document_; }

    /// Makes a `Kind` with the record's UID and plug-in data.
    template <class Kind, class... Arguments>
    Kind& Make(Record& record, Arguments&&... arguments) {
        IDataBase& database = document_.GetDataBase();
        const Json* uid = record.Find("uid");
        Kind& object = uid ? database.NewAt<Kind>(ReadFreeUID(*uid), std::forward<Arguments>(arguments)...)
                           : database.New<Kind>(std::forward<Arguments>(arguments)...);
        ReadData(record, object);
        made_.push_back({&object, &record.Node()});
        return object;
    }

    /// The same for an object that the file implies, or gives in a short form.
    template <class Kind, class... Arguments>
    Kind& MakeImplied(const Json& where, Arguments&&... arguments) {
        Kind& object = document_.GetDataBase().New<Kind>(std::forward<Arguments>(arguments)...);
        made_.push_back({&object, &where});
        return object;
    }

    /// The object to which the file gives that UID. `kind` is its name for the error.
    template <class Kind>
    Kind& Find(const Json& uid, const std::string& kind) const {
        const UID wanted = ObjectUID::Read(uid);
        Kind* object = wanted <= highestGiven_ ? document_.Ref(wanted).Find<Kind>() : nullptr;
        if (!object) Refuse(uid, "there is no " + kind + " with the UID " + uid.dump());
        return *object;
    }

    static void ReadData(Record& record, DatabaseObject& object);
    static void ReadTags(Record& record, TaggedObject& object);

    /// For when the document is complete.
    void CheckSoundness() const;

private:
    struct Made {
        const DatabaseObject* object;
        const Json* where;
    };

    UID ReadFreeUID(const Json& value) const;

    IDocument& document_;
    UID highestGiven_;
    std::vector<Made> made_;
};

}  // namespace host::file
