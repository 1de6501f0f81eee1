/*
 * Parses JSON into a tree, hands it to a callback and turns the first refusal into a Status.
 * Readers throw a Refusal that holds the address of the offending node, and ReadJson finds the
 * path to it by searching the tree for that address. Refused nodes must therefore belong to the
 * tree being read, not to a copy. Record adds the check for unknown keys by remembering which
 * members were looked up.
 */
#include "host/document/file/JsonTree.h"

#include "host/core/Limits.h"

namespace host::file {
namespace {

/// A table within text takes the most: the run, the table, its cells, one cell and its content.
constexpr size_t kMaxDepth = 5 * limits::kMaxNesting + 16;
/// A message can quote the file.
constexpr size_t kMaxMessageBytes = 300;

/// Builds the library's tree, with the checks that the library lacks.
class TreeBuilder final : public nlohmann::json_sax<Json> {
public:
    explicit TreeBuilder(Json& root) : root_(root), next_(&root) {}

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(value); }
    bool binary(binary_t& value) override { return Add(value); }

    bool start_object(size_t) override { return Open(Json::object()); }
    bool start_array(size_t) override { return Open(Json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    // Puts a null in place under the new name, which the next Add or Open overwrites. A repeated
    // key is refused at the member that is already there, so the path shows its name.
    bool key(string_t& name) override {
        const auto [member, isNew] = open_.back()->get_ref<Json::object_t&>().try_emplace(name);
        if (!isNew) Refuse(member->second, "this key is repeated");
        next_ = &member->second;
        return true;
    }

    bool parse_error(size_t, const std::string&, const Json::exception& error) override {
        // It starts with the library's own number for the error, in brackets.
        const std::string_view message = error.what();
        // Drops everything up to the "] " that closes the library's prefix. The place is the
        // innermost container still open, or the root if there is none; the line and column are in
        // the message.
        Refuse(open_.empty() ? root_ : *open_.back(), std::string(message.substr(message.find("] ") + 2)));
    }

private:
    bool Add(Json value) {
        // In a list the slot is made now, in an object key() has made it. Growing a list can move
        // its earlier members, but those are complete: while a container is open its parent does
        // not grow, so the pointers in open_ stay valid.
        if (!open_.empty() && open_.back()->is_array()) next_ = &open_.back()->emplace_back();
        *next_ = std::move(value);
        return true;
    }

    bool Open(Json container) {
        // The limit is above zero, so open_ has a last element here.
        if (open_.size() == kMaxDepth) Refuse(*open_.back(), "nested too deeply");
        Add(std::move(container));
        // Must follow Add, which points next_ at the slot where the container now is.
        open_.push_back(next_);
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    Json& root_;
    // Where the next value goes: at first the root, later the slot made by key() or Add.
    Json* next_;
    // The containers not yet closed, from the root inwards. Its size is the current depth.
    std::vector<Json*> open_;
};

/// Searching once, after a refusal, spares the reading from keeping track of where it is.
std::optional<std::string> PathTo(const Json& wanted, const Json& node) {
    // Compares addresses, because equal values can stand in many places.
    if (&node == &wanted) return "";
    if (!node.is_structured()) return std::nullopt;
    for (const auto& member : node.items()) {
        if (const auto rest = PathTo(wanted, member.value())) {
            // For a list the library gives the index as the key. Joined from the inside out, this
            // makes ".spreads[0].items[2]", whose leading dot ReadJson removes.
            return (node.is_array() ? '[' + member.key() + ']' : '.' + member.key()) + *rest;
        }
    }
    return std::nullopt;
}

/// Valid UTF-8 of a length that fits a log.
std::string Printable(std::string_view text) {
    return WideString(CutUTF8(text, kMaxMessageBytes)).GetUTF8String();
}

}  // namespace

void Refuse(const Json& where, std::string what) {
    throw Refusal{&where, std::move(what)};
}

void Require(const Status& status, const Json& where) {
    if (!status) Refuse(where, Describe(status.GetError()));
}

Status ReadJson(std::string text, const std::function<void(const Json& root)>& read) {
    // Declared outside the try block, since the refusal points into it and the handler still
    // searches it.
    Json root;
    try {
        TreeBuilder builder(root);
        // The text moves into a temporary that is gone after this statement, so it does not take
        // up memory while the tree is read. The result can be ignored: the builder's handlers
        // return true or throw.
        Json::sax_parse(std::exchange(text, {}), &builder);
        read(root);
        return {};
    } catch (const Refusal& refusal) {
        // The value is there as long as the refused node is part of this tree; for any other node
        // this would throw.
        std::string path = PathTo(*refusal.where, root).value();
        if (path.starts_with('.')) path.erase(0, 1);
        return Error{.cause = Printable(refusal.what), .place = Printable(path)};
    }
}

// As in the two functions below, the type is tested first because get_ref would throw the
// library's exception, which ReadJson lets through. The reference points into the tree and lives
// as long as it.
const std::string& AsString(const Json& value) {
    if (!value.is_string()) Refuse(value, "must be a string");
    return value.get_ref<const std::string&>();
}

const Json::array_t& AsList(const Json& value) {
    if (!value.is_array()) Refuse(value, "must be a list");
    return value.get_ref<const Json::array_t&>();
}

const Json::object_t& AsObject(const Json& value) {
    if (!value.is_object()) Refuse(value, "must be an object");
    return value.get_ref<const Json::object_t&>();
}

// Looking a key up is what makes it known. The address of its value is kept, which identifies the
// member without copying the key.
const Json* Record::Find(std::string_view key) {
    const auto found = members_.find(key);
    return found == members_.end() ? nullptr : known_.emplace_back(&found->second);
}

const Json& Record::Get(std::string_view key) {
    const Json* value = Find(key);
    if (!value) Refuse(node_, '"' + std::string(key) + "\" is missing");
    return *value;
}

std::span<const Json> Record::List(std::string_view key) {
    const Json* list = Find(key);
    return list ? AsList(*list) : std::span<const Json>();
}

const Json::object_t& Record::Members(std::string_view key) {
    // Static, so that the returned reference outlives the call.
    static const Json::object_t kNone;
    const Json* object = Find(key);
    return object ? AsObject(*object) : kNone;
}

// Has to come after the last lookup, as a key asked for later would still count as unknown.
void Record::Finish() const {
    for (const auto& [key, value] : members_) {
        if (std::ranges::find(known_, &value) == known_.end()) Refuse(value, "this key is not known here");
    }
}

}  // namespace host::file
