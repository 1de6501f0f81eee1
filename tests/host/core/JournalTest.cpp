/*
 * Checks that the journal takes back changes to database objects and plug-in data when a sequence
 * rolls back, however deeply sequences are nested. A random editor applies the same changes to a
 * database and to a plain map and compares the two after each step. Further tests count the
 * journal's records and cover an exception and a database that closes within a sequence.
 */
#include <map>
#include <random>

#include "host/core/Commands.h"
#include "support/HostTest.h"
#include "support/SamplePlugIn.h"

namespace host {
namespace {

using support::Note;

constexpr ClassID kBoxBoss{0x900};

/// A host object with a value of its own, one that it may share with the box that it copies, and a plug-in's note.
class Box final : public DatabaseObject {
public:
    explicit Box(const UIDRef& self) : DatabaseObject(kBoxBoss, self) {}
    // Only the shared value comes from the original. The copy's own value starts at 0 and its note
    // empty, which is what the model expects of a copy.
    Box(const UIDRef& self, const Box& original) : DatabaseObject(kBoxBoss, self), shared(original.shared) {}

    void Set(int32_t number) { value.Edit(*this) = number; }

    Journalled<int32_t> value;
    Shared<int32_t> shared;
};

support::SamplePlugIn boxPlugIn([](ObjectModel& model) { support::AddImplementation<Note>(model, kBoxBoss); });

class Sequences : public support::HostTest {
protected:
    Sequences() : HostTest({&boxPlugIn}) {}

    IDataBase database_;
    Box& box_ = database_.New<Box>();
};

/// Makes random changes in randomly nested sequences, and the same ones in a model that rolls back by copying.
class RandomEditor {
public:
    RandomEditor(IDataBase& database, unsigned seed) : database_(database), random_(seed) {}

    void EditInSequence(int depth) {
        // The state to which a roll-back of this sequence returns, whatever nested sequences have
        // done and finished since.
        const Model before = model_;
        AbortableCmdSeq sequence;
        for (int step = 0; step < 8; ++step) {
            const int32_t choice = Pick(8);
            if (choice == 0) {
                // The sequence stays in use after a roll-back, so later steps also test edits made
                // after one. If it ends without another, its changes stay.
                sequence.RollBack();
                model_ = before;
            } else if (choice <= 2 && depth < 4) {
                EditInSequence(depth + 1);
            } else {
                Edit();
            }
            // Comparing after each step shows the failing edit itself, not just a wrong end state.
            ASSERT_EQ(Actual(), model_);
        }
    }

private:
    struct State {
        int32_t value = 0;
        int32_t shared = 0;
        WideString note;

        bool operator==(const State&) const = default;
    };
    using Model = std::map<UID, State>;

    int32_t Pick(size_t count) { return static_cast<int32_t>(random_() % count); }
    Model::value_type& PickBox() { return *std::next(model_.begin(), Pick(model_.size())); }

    void Edit() {
        const int32_t choice = Pick(9);
        if (choice == 0 || model_.empty()) {
            // The list of made UIDs also keeps those later deleted or rolled back, while the model
            // holds only the boxes that should exist.
            model_[made_.emplace_back(database_.New<Box>().GetUID())] = {};
            return;
        }
        auto& [uid, state] = PickBox();
        const UIDRef box(&database_, uid);
        if (choice == 1) {
            database_.Delete(uid);
            // Erases by the copy of the UID in `box`, because `uid` refers into the very element
            // that is removed.
            model_.erase(box.GetUID());
        } else if (choice == 2) {
            box.Get<Box>().Set(state.value = Pick(1000));
        } else if (choice <= 4) {
            // Other boxes may share this value. The model changes one state only, so Edit must
            // give this box a value of its own first.
            box.Get<Box>().shared.Edit(box.Get<Box>()) = state.shared = Pick(1000);
        } else if (choice == 5) {
            Query<Note>(box)->Set(state.note = Decimal(Pick(1000)));
        } else if (choice <= 7) {
            const UID copy = made_.emplace_back(database_.New<Box>(box.Get<Box>()).GetUID());
            model_[copy] = {.shared = state.shared};
        } else {
            // May pick the same box again, so sharing with itself must change nothing.
            auto& [otherUID, other] = PickBox();
            box.Get<Box>().shared.ShareWith(box.Get<Box>(), UIDRef(&database_, otherUID).Get<Box>().shared);
            state.shared = other.shared;
        }
    }

    Model Actual() const {
        Model actual;
        // Asks for all UIDs ever made, so a box that a roll-back failed to remove shows up as an
        // extra entry.
        for (const UID uid : made_) {
            if (Box* box = UIDRef(&database_, uid).Find<Box>()) {
                actual[uid] = {*box->value, *box->shared, Query<Note>(box)->Text()};
            }
        }
        return actual;
    }

    IDataBase& database_;
    std::mt19937 random_;
    Model model_;
    std::vector<UID> made_;
};

TEST_F(Sequences, RollBackObjectsAndPlugInDataAtEveryDepth) {
    // A failed ASSERT_EQ leaves only the innermost EditInSequence, so the loop itself must stop at
    // the first failing seed.
    for (unsigned seed = 0; seed < 50 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        RandomEditor editor(database_, seed);
        // Later rounds start from the boxes that earlier, finished sequences have left.
        for (int round = 0; round < 3; ++round) editor.EditInSequence(0);
    }
}

TEST_F(Sequences, KeepOneRecordForEachOlderPieceAndNoneAfterwards) {
    {
        const CommandSequence job;
        for (int32_t record = 0; record < 1000; ++record) {
            // This step ends a thousand times within the job, yet its records must merge into
            // those that the job already has.
            const CommandSequence step;
            box_.Set(record);
            database_.New<Box>().Set(record);
        }
        // The old box's value, and the additions.
        EXPECT_EQ(Journal::Current().Size(), 2u);
    }
    // Outside a sequence there is nothing to roll back to, so no record remains.
    box_.Set(5);
    EXPECT_EQ(Journal::Current().Size(), 0u);
}

TEST_F(Sequences, RollBackWhenAnExceptionLeavesThemAndNeverReuseAUID) {
    UIDRef added;
    const auto failHalfway = [&] {
        const CommandSequence sequence;
        box_.Set(5);
        added = database_.New<Box>().GetUIDRef();
        // Throws the std::logic_error expected below. Unwinding then ends the sequence, which must
        // roll back without being told to.
        Assert(false);
    };
    EXPECT_THROW(failHalfway(), std::logic_error);

    EXPECT_EQ(*box_.value, 0);
    // Were the UID of the undone box given out again, `added` would now find this new one.
    database_.New<Box>();
    EXPECT_EQ(added.Find(), nullptr);
}

TEST_F(Sequences, ForgetADatabaseThatClosesWithinThem) {
    // An optional, so that the test can end the database's life in the middle of the sequence.
    std::optional<IDataBase> closing(std::in_place);
    const UID uid = closing->New<Box>().GetUID();

    AbortableCmdSeq sequence;
    closing->Delete(uid);
    box_.Set(5);
    closing.reset();
    // The record of the deletion has gone with its database. Only that of box_ is left, and the
    // roll-back must still carry it out.
    EXPECT_EQ(Journal::Current().Size(), 1u);
    sequence.RollBack();
    EXPECT_EQ(*box_.value, 0);
}

}  // namespace
}  // namespace host
