/*
 * Checks that .NET binary serialization streams turn into an object graph and back without loss,
 * and that damaged ones are refused with a reason. Read takes bytes and gives either a graph or an
 * error text; Write takes a graph and gives either bytes or an error. Saved fixtures pass through
 * both, while StreamBytes builds by hand the layouts and faults that the fixtures do not show.
 * Objects in a graph refer to each other by id, so a member's value often has to be looked up
 * through the graph before it can be compared.
 */
#include "engine/serialization/nrbf_reader.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/serialization/nrbf_writer.h"
#include "tests/engine/serialization/stream_bytes.h"
#include "tests/support/test_files.h"

namespace vrpg::nrbf {
namespace {

using testing::StreamBytes;

// Searches the members in order and returns a reference into the object, so the graph has to
// outlive the result. A missing name throws, which fails the running test with that name in the
// message.
const ClassMember& MemberNamed(const ClassObject& c, std::string_view name) {
    for (const auto& m : c.members)
        if (m.name == name) return m;
    throw std::runtime_error("no member " + std::string(name));
}

TEST(NrbfReader, ReadsTheFixturesWrittenByDotNet) {
    auto player = Read(testing::ReadFixtureBytes("saves/player-seed1.sav"));
    ASSERT_TRUE(player.graph) << player.error;
    const ClassObject* root = player.graph->Root();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name, "PlayerData");
    EXPECT_EQ(root->members.size(), 121u);
    ASSERT_EQ(player.graph->libraries.size(), 1u);
    EXPECT_EQ(player.graph->libraries[0].name,
              "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    // The name has six characters but takes 16 bytes in UTF-8, three for each Hangul syllable and
    // one for the digit. The length in the stream counts bytes, so a reader that took it for
    // characters would cut the text short.
    EXPECT_EQ(player.graph->Text(MemberNamed(*root, "playerName").value), "용사김철수1");
    EXPECT_EQ(MemberNamed(*root, "currentShieldDefence").kind, MemberKind::Single);

    auto hexagon = Read(testing::ReadFixtureBytes("saves/hexagon-seed1.sav"));
    ASSERT_TRUE(hexagon.graph) << hexagon.error;
    EXPECT_EQ(hexagon.graph->Root()->name, "HexagonData");
    EXPECT_EQ(hexagon.graph->Root()->members.size(), 10u);
}

// Everything a .NET serializer may do that the fixtures happen not to show at once: other
// library names and ids, scattered object ids, string references backwards and forwards,
// nulls alone and in runs of both sizes, and bytes after the end.
TEST(NrbfReader, AcceptsEveryLayoutTheDotNetSerializerMayWrite) {
    StreamBytes s;
    s.Header(42).Library(7, "Other.Assembly, Version=1.2.3.4");
    s.ClassHead(42, "Mixed", {"s", "t", "u", "n", "list", "i", "f", "nums"});
    // The first eight bytes give the kind of each member in the order of the names. The primitive
    // members i and f and the primitive array nums then need one more byte each for their element
    // type, and the id of the class's library comes last.
    s.Raw({1, 1, 1, 1, 6, 0, 0, 7}).U8(8).U8(11).U8(8).I32(7);
    // Values follow in member order. The string with id 100 is written in place for s and referred
    // to again by t, while 300, 200 and 201 are references to objects that only appear further on.
    s.String(100, "첫째").Ref(100).Ref(300).Null().Ref(200).I32(-5).F32(0.25f).Ref(201);
    s.U8(17).I32(200).I32(600);                                       // string array of 600 slots
    s.Ref(100).Null().Raw({13, 3}).String(301, "x").U8(14).I32(594);  // 1 + 1 + 3 + 1 + 594
    // Object 300 comes after both the class and the array, so the reference in u can be resolved
    // only when the later records have been read. The three bytes behind the end record have to be
    // ignored.
    s.String(300, "later").Int32Array(201, {1, -2}).End().Raw({0xFF, 0x00, 0x42});

    auto r = Read(s.bytes);
    ASSERT_TRUE(r.graph) << r.error;
    const Graph& g = *r.graph;
    const ClassObject& c = *g.Root();
    EXPECT_EQ(g.Text(MemberNamed(c, "s").value), "첫째");
    EXPECT_EQ(g.Text(MemberNamed(c, "t").value), "첫째");
    EXPECT_EQ(g.Text(MemberNamed(c, "u").value), "later");
    EXPECT_TRUE(std::holds_alternative<Null>(MemberNamed(c, "n").value));
    EXPECT_EQ(std::get<int32_t>(MemberNamed(c, "i").value), -5);
    EXPECT_EQ(std::get<float>(MemberNamed(c, "f").value), 0.25f);
    const auto* list = g.FindAs<StringArray>(200);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->length, 600);
    // At gives the id of the object in a slot, or nullopt for a null. Slot 0 holds the reference
    // to 100, slots 1 to 4 are null, slot 5 holds the string written in place and slots 6 to 599
    // are null.
    EXPECT_EQ(list->At(0), 100);
    EXPECT_EQ(list->At(5), 301);
    for (int32_t slot : {1, 2, 4, 6, 599}) EXPECT_EQ(list->At(slot), std::nullopt) << slot;
    EXPECT_EQ(g.FindAs<Int32Array>(201)->values, (std::vector<int32_t>{1, -2}));
}

// Our writer lays a stream out as .NET does, so a fixture read and written again comes
// out byte for byte as the .NET serializer wrote it.
TEST(NrbfWriter, RewritesTheFixturesByteForByte) {
    for (const char* name : {"saves/player-seed1.sav", "saves/hexagon-seed1.sav"}) {
        auto original = testing::ReadFixtureBytes(name);
        auto read = Read(original);
        ASSERT_TRUE(read.graph) << name << ": " << read.error;
        auto written = Write(*read.graph);
        ASSERT_TRUE(written.bytes) << written.error;
        // Comparing bytes and not graphs also fixes what a graph comparison would miss, such as
        // record order, object ids and the way null runs are written.
        EXPECT_EQ(*written.bytes, original) << name;
    }
}

TEST(NrbfWriter, WritesNullRunsAsShortAsTheFormatAllows) {
    Graph g;
    g.rootId = 1;
    g.libraries.push_back({2, "L"});
    g.Add(1, ClassObject{"C", 2, {{"list", MemberKind::StringArray, Reference{3}}}});
    // The items are pairs of slot and object id, and slots that are not listed are null. Slot 0 is
    // a single null, and slots 2 to 298 make the run of 297.
    g.Add(3, StringArray{300, {{1, 4}, {299, 4}}});
    g.Add(4, StringObject{"s"});
    auto w = Write(g);
    ASSERT_TRUE(w.bytes) << w.error;
    StreamBytes tail;  // the array record: null, "s", a run of 297 nulls, a reference to "s"
    tail.U8(17).I32(3).I32(300).Null().String(4, "s").U8(14).I32(297).Ref(4).End();
    // The comparison below walks the whole tail, so the output must be at least that long or it
    // would read before its beginning.
    ASSERT_GE(w.bytes->size(), tail.bytes.size());
    // Comparing from the back leaves out the header, library and class records, which this test
    // does not spell out.
    EXPECT_TRUE(std::equal(tail.bytes.rbegin(), tail.bytes.rend(), w.bytes->rbegin()));
    auto back = Read(*w.bytes);
    ASSERT_TRUE(back.graph) << back.error;
    // Both slots still hold id 4: the first use wrote the string itself and the second only a
    // reference, yet they come back as the same object.
    EXPECT_EQ(back.graph->FindAs<StringArray>(3)->items,
              (std::vector<std::pair<int32_t, ObjectId>>{{1, 4}, {299, 4}}));
}

// The run lengths where the record changes: one null, a one-byte count up to 255, then four.
TEST(NrbfWriter, NullRunsChangeRecordAtTheirBoundaries) {
    for (int32_t run : {1, 2, 255, 256, 257}) {
        SCOPED_TRACE(run);
        Graph g;
        g.rootId = 1;
        g.libraries.push_back({2, "L"});
        g.Add(1, ClassObject{"C", 2, {{"list", MemberKind::StringArray, Reference{3}}}});
        // The single item sits in the last slot, so exactly as many nulls as the run length come
        // before it. A run of 255 has slots 0 to 254 null and the string in slot 255.
        g.Add(3, StringArray{run + 1, {{run, 4}}});
        g.Add(4, StringObject{"s"});
        auto w = Write(g);
        ASSERT_TRUE(w.bytes) << w.error;
        StreamBytes tail;
        tail.U8(17).I32(3).I32(run + 1);
        if (run == 1)
            tail.Null();
        else if (run < 256)
            tail.U8(13).U8(uint8_t(run));
        else
            tail.U8(14).I32(run);
        tail.String(4, "s").End();
        ASSERT_GE(w.bytes->size(), tail.bytes.size());
        EXPECT_TRUE(std::equal(tail.bytes.rbegin(), tail.bytes.rend(), w.bytes->rbegin()));
        auto back = Read(*w.bytes);
        ASSERT_TRUE(back.graph) << back.error;
        EXPECT_EQ(back.graph->FindAs<StringArray>(3)->items,
                  (std::vector<std::pair<int32_t, ObjectId>>{{run, 4}}));
    }
}

struct BadStream {
    const char* name;
    StreamBytes stream;
    const char* error;  // a piece of the error text
};

// Builds the damaged streams as a table. Most cases start from a sound header and library and then
// break one rule, so the expected error can be tied to that rule. A new case should break just one
// thing too, or the reader may stop at another fault first.
std::vector<BadStream> BadStreams() {
    using testing::MinimalRecord;
    std::vector<BadStream> cases;
    // Takes the stream by value, so the shared variable s can be assigned anew for the next case
    // without touching those already stored.
    auto add = [&](const char* name, StreamBytes s, const char* error) {
        cases.push_back({name, std::move(s), error});
    };
    StreamBytes s;

    add("empty", StreamBytes{}, "ends inside the header");
    add("no header", StreamBytes{}.Library().End(), "no header");
    add("version 2.0", StreamBytes{}.U8(0).I32(1).I32(-1).I32(2).I32(0).End(), "version 2.0");
    add("no end record", StreamBytes{}.Header().Library(), "ends inside the next record");
    add("unknown record type", StreamBytes{}.Header().U8(7).End(), "record type 7");
    // The header names object 9 as the root and the stream ends properly, but no record defines
    // that object.
    add("root missing", StreamBytes{}.Header(9).Library().End(), "root object 9");
    add("library used twice", StreamBytes{}.Header().Library(2).Library(2).End(), "library id 2 used twice");

    s = StreamBytes{}.Header().Library();
    // The class names library 5, while the library record before it has id 2.
    s.ClassHead(1, "C", {"a"}).U8(0).U8(8).I32(5).I32(7).End();
    add("class names an unknown library", s, "library 5");

    s = StreamBytes{}.Header().Library();
    // The value has its full eight bytes, so the refusal has to come from the type and not from a
    // lack of data.
    s.ClassHead(1, "C", {"a"}).U8(0).U8(9).I32(2).I32(7).I32(7).End();  // Int64
    add("primitive type we do not use", s, "primitive type 9");

    s = StreamBytes{}.Header().Library();
    s.ClassHead(1, "C", {"o"}).U8(4).Text("Other").I32(2).I32(2).Null().End();
    add("member of a class type", s, "binary type 4");

    s = StreamBytes{}.Header().Library();
    // The count is the largest a signed 32-bit number can hold. It has to be refused against the
    // size of the stream, as setting aside room for that many members would exhaust memory.
    s.U8(5).I32(1).Text("C").I32(0x7FFFFFFF).End();
    add("absurd member count", s, "more than the stream holds");

    s = StreamBytes{}.Header().Library();
    // Length prefixes carry seven bits per byte, lowest first, and the high bit says that another
    // byte follows. These five bytes make 2^31 - 1, a valid length, so the fault is that the text
    // is missing.
    s.ClassHead(1, "C", {"s"}).U8(1).I32(2).U8(6).I32(3).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x07}).End();
    add("string longer than the stream", s, "stream ends inside a string value");

    s = StreamBytes{}.Header().Library();
    // The fifth byte adds 16 shifted left by 28, which is 2^32 and no longer fits in 32 bits.
    s.ClassHead(1, "C", {"s"}).U8(1).I32(2).U8(6).I32(3).Raw({0x80, 0x80, 0x80, 0x80, 0x10}).End();
    add("length prefix beyond 31 bits", s, "out of range");

    s = StreamBytes{}.Header().Library();
    // Here the fifth byte is 8, which gives 2^31: one more than the largest valid length, and
    // negative if it were kept in a signed 32-bit number.
    s.ClassHead(1, "C", {"s"}).U8(1).I32(2).U8(6).I32(3).Raw({0x80, 0x80, 0x80, 0x80, 0x08}).End();
    add("length prefix of exactly 2^31", s, "out of range");

    s = StreamBytes{}.Header().Library();
    s.ClassHead(1, "C", {"v"}).U8(7).U8(8).I32(2).Ref(3).U8(15).I32(3).I32(0x7FFFFFFF).U8(8).End();
    add("absurd array length", s, "more than the stream holds");

    s = StreamBytes{}.Header().Library();
    // Refused as negative in its own right: converted to an unsigned size, -1 would become an
    // enormous length.
    s.ClassHead(1, "C", {"v"}).U8(7).U8(8).I32(2).Ref(3).U8(15).I32(3).I32(-1).U8(8).End();
    add("negative array length", s, "negative");

    s = StreamBytes{}.Header().Library();
    // A run of five nulls in an array of four slots would write past its end if it were not
    // checked against the slots left.
    s.ClassHead(1, "C", {"v"}).U8(6).I32(2).Ref(3).U8(17).I32(3).I32(4).U8(13).U8(5).End();
    add("null run past the array's end", s, "does not fit");

    s = StreamBytes{}.Header().Library();
    // A run of zero fills no slot, so accepting it would let a stream add records without the
    // array getting any nearer to its end.
    s.ClassHead(1, "C", {"v"}).U8(6).I32(2).Ref(3).U8(17).I32(3).I32(4).U8(14).I32(0).End();
    add("empty null run", s, "does not fit");

    s = StreamBytes{}.Header().Library();
    s.ClassHead(1, "C", {"v"}).U8(6).I32(2).Ref(3).U8(17).I32(3).I32(1).Int32Array(4, {1}).End();
    add("string array holding an array", s, "element record type 15");

    s = StreamBytes{}.Header().Library();
    s.ClassHead(1, "C", {"s", "t"}).U8(1).U8(1).I32(2).String(3, "x").String(3, "y").End();
    add("object id used twice", s, "object id 3 used twice");

    s = StreamBytes{}.Header().Library();
    // Classes and strings share one set of ids, so the string cannot take id 1, which the class
    // already has.
    s.ClassHead(1, "C", {"s"}).U8(1).I32(2).String(1, "x").End();
    add("string takes the class's id", s, "object id 1 used twice");

    s = StreamBytes{}.Header().Library();
    s.ClassHead(1, "C", {"s"}).U8(1).I32(2).Ref(99).End();
    add("reference to nothing", s, "object 99");

    s = StreamBytes{}.Header().Library();
    // Object 3 exists, so finding the id is not enough: its kind has to match what the member
    // declares. The same holds for the elements of a string array in a later case.
    s.ClassHead(1, "C", {"v"}).U8(7).U8(8).I32(2).Ref(3).String(3, "not an array").End();
    add("array member refers to a string", s, "of another kind");

    s = StreamBytes{}.Header().Library();
    s.ClassHead(1, "C", {"v"}).U8(6).I32(2).Ref(3).U8(17).I32(3).I32(1).Ref(4).Int32Array(4, {1}).End();
    add("string element refers to an array", s, "of another kind");

    s = StreamBytes{}.Header().Library();
    // The string stands directly in the place of the array member, so it is refused by its record
    // type, before any reference is followed.
    s.ClassHead(1, "C", {"v"}).U8(7).U8(8).I32(2).String(3, "inline").End();
    add("array member holds a string record", s, "holds record type 6");

    s = StreamBytes{}.Header().Library();
    s.ClassHead(1, "C", {"s"}).U8(1).I32(2).Ref(0).End();
    add("object id 0", s, "object id 0");

    auto truncated = MinimalRecord();
    truncated.bytes.pop_back();
    add("end record cut off", truncated, "ends inside the next record");
    return cases;
}

TEST(NrbfReader, RejectsDamagedAndForeignStreamsWithAReason) {
    for (const auto& c : BadStreams()) {
        auto r = Read(c.stream.bytes);
        EXPECT_FALSE(r.graph) << c.name;
        // Matching part of the message makes sure that a stream is refused for the intended reason
        // and not for some other fault met earlier.
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.name << ": " << r.error;
    }
}

TEST(NrbfReader, EveryCutOfAFixtureIsRejected) {
    EXPECT_FALSE(Read(testing::ReadFixtureBytes("saves/truncated.sav")).graph);
    for (const char* name : {"saves/player-seed1.sav", "saves/hexagon-seed1.sav"}) {
        auto bytes = testing::ReadFixtureBytes(name);
        // Takes in every length from 0 up to one byte short of the whole. This relies on the
        // fixtures ending with their end record: bytes after it are ignored, so cutting only those
        // would still leave a readable stream.
        for (size_t n = 0; n < bytes.size(); ++n) {
            auto r = Read(std::span(bytes.data(), n));
            ASSERT_FALSE(r.graph) << name << " cut at " << n;
            ASSERT_FALSE(r.error.empty());
        }
    }
}

// Whatever a single flipped bit does to the stream, the reader either finds a well-formed
// graph or says why not; the sanitizer build checks that it never reads out of bounds.
TEST(NrbfReader, SurvivesEveryFlippedBitOfAFixture) {
    auto original = testing::ReadFixtureBytes("saves/hexagon-seed1.sav");
    int rejected = 0;
    for (size_t i = 0; i < original.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            // A fresh copy for each flip keeps the damage to one bit. Flips inside a number or a
            // text can still give a well-formed graph, so acceptance is not a failure here.
            auto bytes = original;
            bytes[i] ^= uint8_t(1u << bit);
            auto r = Read(bytes);
            if (!r.graph) {
                ASSERT_FALSE(r.error.empty());
                ++rejected;
            }
        }
    }
    // Guards against a reader that accepts everything, which would pass the loop without testing a
    // single error text.
    EXPECT_GT(rejected, 0);
}

}  // namespace
}  // namespace vrpg::nrbf
