/*
 * Tests which names and values an XMP packet accepts and whether another program reads back what
 * it serializes. Namespaces are registered first, because setting a property under an unregistered
 * one fails. Names have to be valid XML, and ToXmlName turns arbitrary text into such a name.
 */
#include <nlohmann/json.hpp>

#include "host/document/Xmp.h"
#include "support/Process.h"

namespace host {
namespace {

// The ampersand has to be escaped where the namespace is declared, or the packet would not parse.
constexpr char kOrder[] = "http://example.com/order/?a&b";
constexpr char kOther[] = "http://example.com/other/";

TEST(Xmp, IsReadByAnotherProgram) {
    XmpPacket packet;
    ASSERT_THAT(packet.RegisterNamespace(kOrder, "order"), Succeeds());
    ASSERT_THAT(packet.RegisterNamespace(kOther, "order"), Succeeds());
    // XML cannot hold the character 3, so it is dropped. A bare return would be read back as a
    // line feed, so it must be written as a character reference to survive.
    ASSERT_THAT(packet.SetProperty(kOrder, "order:Name", "<홍길동> &\x03\r\"co\""), Succeeds());
    // The URI decides where a property goes, not the prefix in its name: this one comes out under
    // order2, as "order" is taken.
    ASSERT_THAT(packet.SetProperty(kOther, "order:Name", "other"), Succeeds());
    ASSERT_THAT(packet.SetStructField(kOrder, "Finish", kOrder, "Coating", "무광"), Succeeds());

    const support::TemporaryFolder folder;
    const IDFile file = support::WriteFile(folder / "packet.xmp", packet.Serialize());
    // With -struct the field stays nested inside Finish, and -G1 puts the prefix into the keys.
    // The JSON is an array with one entry per file, hence the [0].
    const auto read =
        nlohmann::json::parse(support::OutputOf({"exiftool", "-json", "-G1", "-struct", file.SystemPath()}))[0];
    EXPECT_EQ(read.at("XMP-order:Name"), "<홍길동> &\r\"co\"");
    EXPECT_EQ(read.at("XMP-order2:Name"), "other");
    EXPECT_EQ(read.at("XMP-order:Finish").at("Coating"), "무광");
}

TEST(Xmp, TakesOnlyNamesThatKeepItWellFormed) {
    XmpPacket packet;
    ASSERT_THAT(packet.RegisterNamespace(kOrder, "order"), Succeeds());
    for (const char* name : {"", "1st", "two words", "a<b", "rdf:about", "order:", "order:a:b", "크기(mm)"}) {
        EXPECT_THAT(packet.SetProperty(kOrder, name, ""), FailsWith("not a valid XML name")) << name;
        EXPECT_THAT(packet.SetStructField(kOrder, "Finish", kOrder, name, ""), FailsWith("not a valid XML name"));
        EXPECT_THAT(packet.RegisterNamespace(kOther, name), FailsWith("not a valid XML name"));
    }
    // The refused registrations above must have left nothing behind, so kOther is still unknown
    // here.
    EXPECT_THAT(packet.SetProperty(kOther, "Name", ""), FailsWith("not registered"));
    EXPECT_THAT(packet.RegisterNamespace("", "empty"), FailsWith("cannot be a namespace"));
    EXPECT_TRUE(packet.Properties().empty());

    EXPECT_THAT(packet.SetProperty(kOrder, "order:용지_1", "모조지"), Succeeds());
    EXPECT_THAT(packet.Serialize(), testing::HasSubstr("<order:용지_1>모조지</order:용지_1>"));
    // The packet needs the prefix rdf for itself, so a namespace that asks for it gets a numbered
    // one.
    ASSERT_THAT(packet.RegisterNamespace(kOther, "rdf"), Succeeds());
    EXPECT_EQ(packet.Namespaces().at(kOther), "rdf2");
}

TEST(Xmp, MakesANameOfAnyText) {
    // A forbidden character becomes an underscore. One that is allowed, but not in first place, is
    // kept behind an added underscore, as in "1st" and "-".
    const std::pair<const char*, const char*> cases[] = {
        {"", "_"},
        {"1st", "_1st"},
        {"two words", "two_words"},
        {" a<b", "_a_b"},
        {"rdf:about", "rdf_about"},
        {"크기(mm)", "크기_mm_"},
        {"-", "_-"},
        {"용지_1", "용지_1"},
    };
    XmpPacket packet;
    ASSERT_THAT(packet.RegisterNamespace(kOrder, "order"), Succeeds());
    for (const auto& [text, name] : cases) {
        EXPECT_EQ(ToXmlName(text), name);
        EXPECT_THAT(packet.SetProperty(kOrder, ToXmlName(text), ""), Succeeds()) << text;
    }
}

}  // namespace
}  // namespace host
