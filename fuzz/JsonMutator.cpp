// Changing bytes nearly always breaks a JSON text, and then only the parser is tried. So most changes to an input that
// is JSON are made to its values, and reach what lies behind the parser.

#include <algorithm>
#include <random>

#include <nlohmann/json.hpp>

// libFuzzer's own byte mutator. It works in place and returns the new size, at most maxSize.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

using Json = nlohmann::ordered_json;

/// At the host's limits, and beyond.
constexpr double kNumbers[] = {0, 1e-300, 1e-6, 1e-3, 0.01, 0.1, 0.5, 10, 1296, 14'400, 4e5, 1e6, 1e9, 3e9, 1e300};

// Lists pointers to all values of a document, then changes one of them. The change may free or
// move values that the list points to, so a Mutator is good for one change only.
class Mutator {
public:
    Mutator(Json& root, unsigned seed) : random_(seed) { Collect(root); }

    void ChangeOneValue() {
        Json& value = Any();
        if (Below(8) == 0) {
            // Copied before the assignment, because the chosen value may lie inside the one that
            // it replaces.
            value = Json(Any());
        } else if (value.is_structured()) {
            ChangeMembers(value);
        } else if (value.is_string() && Below(4) > 0) {
            ChangeText(value.get_ref<std::string&>());
        } else {
            // Takes numbers, booleans and nulls, and one in four of the strings that come this
            // far.
            value = AnyNumber();
        }
    }

private:
    void Collect(Json& value) {
        // The root goes in first, so the list is never empty and Any always has something to pick.
        values_.push_back(&value);
        if (!value.is_structured()) return;
        for (Json& member : value) Collect(member);
    }

    // The count must not be zero, since it divides.
    size_t Below(size_t count) { return random_() % count; }
    Json& Any() { return *values_[Below(values_.size())]; }

    Json AnyNumber() {
        // Half the time a whole number from 0 to 49, otherwise one from the table, negative one
        // time in four: 1296 may come out as -1296.
        if (Below(2) == 0) return Below(50);
        return kNumbers[Below(std::size(kNumbers))] * (Below(4) == 0 ? -1 : 1);
    }

    void ChangeText(std::string& text) {
        const size_t size = text.size();
        // Room to grow: "abc" is offered as 3 bytes in a buffer of 35, and the text is then cut to
        // the size that comes back.
        text.resize(size + 32);
        text.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(text.data()), size, text.size()));
    }

    /// Drops a member, repeats an element, or takes over a member of another object.
    void ChangeMembers(Json& value) {
        if (value.empty()) return;
        const auto member = std::next(value.begin(), static_cast<ptrdiff_t>(Below(value.size())));
        if (Below(3) == 0) {
            value.erase(member);
        } else if (value.is_array()) {
            // A copy, since growing the array may move the element that is being repeated.
            value.push_back(Json(*member));
        } else {
            // Shuffled so that the search finds a random relative, not always the first in
            // document order. Having the same key suggests an object of the same kind.
            std::ranges::shuffle(values_, random_);
            const auto isKin = [&](const Json* other) {
                return other != &value && other->is_object() && other->contains(member.key());
            };
            if (const auto kin = std::ranges::find_if(values_, isKin); kin != values_.end()) TakeMember(**kin, value);
        }
    }

    void TakeMember(const Json& giver, Json& taker) {
        const auto member = std::next(giver.begin(), static_cast<ptrdiff_t>(Below(giver.size())));
        // Replaces the taker's member of that name, or adds it if there is none. The giver has at
        // least the shared key, so the pick above is never from nothing.
        taker.update(Json::object({{member.key(), *member}}));
    }

    std::minstd_rand random_;
    std::vector<Json*> values_;
};

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    // One seed in eight still changes bytes, so that the parser is tried too. Text that passes
    // accept can be parsed below without an exception.
    if (seed % 8 == 0 || !Json::accept(data, data + size)) return LLVMFuzzerMutate(data, size, maxSize);

    Json root = Json::parse(data, data + size);
    Mutator(root, seed).ChangeOneValue();
    // ChangeText can leave invalid UTF-8, on which dump would throw by default; here it is
    // replaced.
    const std::string text = root.dump(-1, ' ', false, Json::error_handler_t::replace);
    // The buffer still holds the original input here, so the byte mutator starts from that.
    if (text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::ranges::copy(text, data);
    return text.size();
}
