#include "host/core/Commands.h"
#include "support/HostTest.h"
#include "support/SamplePlugIn.h"

namespace host {
namespace {

constexpr ClassID kBoxBoss{0x900};

class Box final : public DatabaseObject {
public:
    explicit Box(const UIDRef& self) : DatabaseObject(kBoxBoss, self) {}
};

/// A note that counts how many of its kind are alive, copies that the journal keeps among them.
class CountedNote final : public CPMUnknown<IPMUnknown> {
public:
    static constexpr PMIID kDefaultIID{0x901};
    static inline int alive = 0;

    using CPMUnknown::CPMUnknown;

    int32_t Number() const { return number_; }
    void Set(int32_t number) {
        PreDirty(this);
        number_ = number;
    }
    void ReadWrite(IPMStream& stream) { stream.XferInt32(number_); }

private:
    struct Counted {
        Counted() { ++alive; }
        Counted(const Counted&) : Counted() {}
        Counted& operator=(const Counted&) = default;
        ~Counted() { --alive; }
    };

    int32_t number_ = 0;
    Counted counted_;
};

support::SamplePlugIn boxPlugIn([](ObjectModel& model) { support::AddImplementation<CountedNote>(model, kBoxBoss); });

class PlugInData : public support::HostTest {
protected:
    PlugInData() : HostTest({&boxPlugIn}) {}

    /// Ends a step as a command outside any sequence does.
    static void EndStep() { const CommandSequence step; }
    static int32_t NumberOf(const Box& box) { return Query<CountedNote>(&box)->Number(); }

    IDataBase database_;
    Box& root_ = database_.New<Box>();
    Box& read_ = database_.New<Box>();
    Box& changed_ = database_.New<Box>();
    Box& held_ = database_.New<Box>();
    Box& undone_ = database_.New<Box>();
};

TEST_F(PlugInData, MadeToBeReadIsGivenBackAtTheEndOfTheStepUnlessChangedOrHeld) {
    const auto held = Query<CountedNote>(&held_);
    {
        const CommandSequence step;
        EXPECT_EQ(NumberOf(root_), 0);
        EXPECT_EQ(NumberOf(read_), 0);
        Query<CountedNote>(&changed_)->Set(7);
        AbortableCmdSeq undoing;
        Query<CountedNote>(&undone_)->Set(3);
        undoing.RollBack();
    }
    // The one read and the one whose change was undone are as new. The root's is read by reference, and stays.
    EXPECT_EQ(CountedNote::alive, 3);
    EXPECT_EQ(NumberOf(changed_), 7);
    held->Set(5);
    EXPECT_EQ(NumberOf(held_), 5);

    // Asked again, they answer as before, and a change made then stays.
    EXPECT_EQ(NumberOf(read_), 0);
    Query<CountedNote>(&undone_)->Set(4);
    EndStep();
    EXPECT_EQ(CountedNote::alive, 4);
    EXPECT_EQ(NumberOf(undone_), 4);
}

TEST_F(PlugInData, WhatAStepReadsFromStoreOrChangesIsKeptAndCopiedWhatItOnlyReadIsNeither) {
    Box& stored = database_.New<Box>();
    Box& readCopy = database_.New<Box>();
    Box& changedCopy = database_.New<Box>();
    {
        const CommandSequence step;
        EXPECT_EQ(NumberOf(read_), 0);
        EXPECT_EQ(NumberOf(stored), 0);
        ASSERT_TRUE(
            stored.SetStoredData({{ImplementationID{static_cast<uint32_t>(CountedNote::kDefaultIID)}, {int32_t{9}}}}));
        Query<CountedNote>(&changed_)->Set(7);
        readCopy.CopyStoredDataFrom(read_);
        changedCopy.CopyStoredDataFrom(changed_);
        // The journal keeps a copy of the changed one.
        EXPECT_EQ(CountedNote::alive, 5);
    }
    EXPECT_EQ(CountedNote::alive, 3);
    EXPECT_EQ(NumberOf(stored), 9);
    EXPECT_EQ(NumberOf(changedCopy), 7);
    EXPECT_EQ(changedCopy.GetStoredData().size(), 1U);
    EndStep();
}

TEST_F(PlugInData, MadeToBeReadOnADatabaseThatClosedIsForgotten) {
    {
        IDataBase closing;
        EXPECT_EQ(NumberOf(closing.New<Box>()), 0);
    }
    EXPECT_EQ(CountedNote::alive, 0);
    EndStep();
}

}  // namespace
}  // namespace host
