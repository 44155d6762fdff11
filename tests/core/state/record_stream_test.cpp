#include "core/state/record_stream.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/state/hexagon_data.h"
#include "core/state/player_data.h"
#include "engine/core/log.h"
#include "engine/serialization/nrbf_reader.h"
#include "engine/serialization/nrbf_writer.h"
#include "tests/core/state/random_records.h"
#include "tests/core/state/state_fixtures.h"
#include "tests/engine/serialization/stream_bytes.h"

namespace vrpg {
namespace {

TEST(SaveRecordStream, FixturesLoadToExactlyTheirJsonValues) {
    std::string error;
    auto player =
        DecodeRecord(testing::ReadFixtureBytes("saves/player-seed1.sav"), PlayerDataLayout(), &error);
    ASSERT_TRUE(player) << error;
    EXPECT_EQ(*player, testing::FixturePlayer());
    auto hexagon =
        DecodeRecord(testing::ReadFixtureBytes("saves/hexagon-seed1.sav"), HexagonDataLayout(), &error);
    ASSERT_TRUE(hexagon) << error;
    EXPECT_EQ(*hexagon, testing::FixtureHexagon());
}

TEST(SaveRecordStream, OurStreamsLoadBackIdenticallyAndMatchDotNetsLayout) {
    auto player = testing::FixturePlayer();
    auto bytes = EncodeRecord(player, PlayerDataLayout());
    ASSERT_TRUE(bytes.bytes) << bytes.error;
    std::string error;
    EXPECT_EQ(DecodeRecord(*bytes.bytes, PlayerDataLayout(), &error), player) << error;
    // Our class record is laid out as the one .NET wrote: the same header, library and
    // member names and types, up to the first member value.
    auto dotnet = testing::ReadFixtureBytes("saves/player-seed1.sav");
    size_t head = 0x8AC;  // where the member values begin in the fixture
    ASSERT_GT(bytes.bytes->size(), head);
    EXPECT_TRUE(std::equal(dotnet.begin(), dotnet.begin() + head, bytes.bytes->begin()));

    // A record without strings comes out byte for byte as .NET wrote it.
    auto hexagon = EncodeRecord(testing::FixtureHexagon(), HexagonDataLayout());
    EXPECT_EQ(hexagon.bytes, testing::ReadFixtureBytes("saves/hexagon-seed1.sav"));
}

// Records are written straight from their fields; the object graph they used to go through
// is the reference for those bytes.
TEST(SaveRecordStream, DirectWriterWritesWhatTheGraphWriterWrites) {
    auto same = [](const auto& record, const auto& layout, const std::string& what) {
        auto direct = EncodeRecord(record, layout);
        auto graph = nrbf::Write(RecordToGraph(record, layout));
        ASSERT_TRUE(direct.bytes) << what << ": " << direct.error;
        EXPECT_EQ(direct.bytes, graph.bytes) << what;
    };
    same(testing::FixturePlayer(), PlayerDataLayout(), "player fixture");
    same(testing::FixtureHexagon(), HexagonDataLayout(), "hexagon fixture");
    // A long run of nulls, and texts shared between members and array slots.
    PlayerData shared = testing::FixturePlayer();
    shared.fishUser.assign(300, std::nullopt);
    shared.fishUser.push_back(shared.dogName);
    shared.fishLength = {shared.playerName, std::nullopt, shared.playerName, std::string()};
    shared.villageName = shared.dogName;
    same(shared, PlayerDataLayout(), "shared texts");
    testing::RandomRecords random(7);
    for (int i = 0; i < 30; ++i) {
        same(random.Make(PlayerDataLayout()), PlayerDataLayout(), "random player " + std::to_string(i));
        same(random.Make(HexagonDataLayout()), HexagonDataLayout(), "random hexagon " + std::to_string(i));
    }
}

// Decoding first tries a scan for the layout we and .NET write and falls back on the graph
// reader. Whatever the scan takes must come out as the graph reader reads it, and whatever
// the graph reader refuses must be refused with its reason: checked over every truncation
// and a few damages of every value byte of a .NET stream and of ours.
TEST(SaveRecordStream, DecodingAgreesWithTheGraphReaderOnDamagedStreams) {
    LogCapture quiet;
    auto encode = [](const PlayerData& p) { return EncodeRecord(p, PlayerDataLayout()).bytes; };
    auto agree = [&](std::span<const uint8_t> bytes, const std::string& what) {
        std::string fastError, graphError;
        auto fast = DecodeRecord(bytes, PlayerDataLayout(), &fastError);
        std::optional<PlayerData> graph;
        if (auto read = nrbf::Read(bytes); read.graph)
            graph = RecordFromGraph(*read.graph, PlayerDataLayout(), &graphError);
        else
            graphError = read.error;
        ASSERT_EQ(fast.has_value(), graph.has_value()) << what << ": " << graphError;
        if (fast)
            EXPECT_EQ(encode(*fast), encode(*graph)) << what;
        else
            EXPECT_EQ(fastError, graphError) << what;
    };
    // Past the class record's head, which the scan compares whole.
    const size_t values = 0x8AC - 8;
    // Ours with null runs of each length record, one ending an array.
    PlayerData runs = testing::FixturePlayer();
    runs.fishUser.assign(307, std::nullopt);
    runs.fishUser[3] = "a";
    runs.fishUser[304] = runs.playerName;
    runs.fishLength.assign(22, std::nullopt);
    runs.fishLength[1] = "b";
    const std::vector<uint8_t> streams[] = {testing::ReadFixtureBytes("saves/player-seed1.sav"),
                                            *encode(runs)};
    for (const auto& original : streams) {
        std::vector<uint8_t> bytes = original;
        for (size_t at = values; at < bytes.size(); ++at) {
            agree(std::span(original).first(at), "cut at " + std::to_string(at));
            // A flipped bit, and record types where something else stood.
            for (uint8_t v : {uint8_t(original[at] ^ 1), uint8_t(0x09), uint8_t(0x0A)}) {
                bytes[at] = v;
                agree(bytes, "byte " + std::to_string(at) + " set to " + std::to_string(v));
            }
            bytes[at] = original[at];
        }
    }
}

TEST(SaveRecordStream, MemberOrderHasTheRestaurantLevelFourth) {
    const auto& members = PlayerDataLayout().members;
    ASSERT_EQ(members.size(), 121u);
    EXPECT_EQ(members[2].name, "villageName");
    EXPECT_EQ(members[3].name, "cookingLevel");
    EXPECT_EQ(members[4].name, "currentLevel");
    EXPECT_EQ(members[38].name, "smithy_SelectArmor");
    EXPECT_EQ(members[120].name, "hexagonCheck");
}

// The fixture's graph changed one way or another; each must end in "no record".
struct GraphDamage {
    const char* name;
    std::function<void(nrbf::ClassObject&)> damage;
    const char* error;
};

// The player fixture's graph with each object passed through edit first.
nrbf::Graph EditedPlayerFixture(const std::function<void(nrbf::ObjectId, nrbf::Object&)>& edit) {
    auto read = nrbf::Read(testing::ReadFixtureBytes("saves/player-seed1.sav"));
    if (!read.graph) throw std::runtime_error(read.error);
    nrbf::Graph g;
    g.rootId = read.graph->rootId;
    g.libraries = read.graph->libraries;
    for (const auto& [id, object] : read.graph->objects()) {
        nrbf::Object copy = object;
        edit(id, copy);
        g.Add(id, std::move(copy));
    }
    return g;
}

nrbf::ClassMember& Member(nrbf::ClassObject& c, std::string_view name) {
    for (auto& m : c.members)
        if (m.name == name) return m;
    throw std::runtime_error("no member " + std::string(name));
}

TEST(SaveRecordStream, RejectsRecordsOfAnotherShape) {
    const GraphDamage damages[] = {
        {"another class", [](nrbf::ClassObject& c) { c.name = "PlayerData2"; }, "holds a PlayerData2"},
        {"member missing",
         [](nrbf::ClassObject& c) { std::erase_if(c.members, [](auto& m) { return m.name == "wood"; }); },
         "member wood is missing"},
        {"member twice", [](nrbf::ClassObject& c) { c.members.push_back(Member(c, "wood")); },
         "member wood appears twice"},
        {"float member written as int",
         [](nrbf::ClassObject& c) {
             auto& m = Member(c, "currentShieldDefence");
             m.kind = nrbf::MemberKind::Int32;
             m.value = int32_t(1);
         },
         "currentShieldDefence is declared Int32, not Single"},
        {"int array written as float array",
         [](nrbf::ClassObject& c) { Member(c, "seeds").kind = nrbf::MemberKind::SingleArray; },
         "seeds is declared Single[]"},
        {"string member holding an int",
         [](nrbf::ClassObject& c) {
             auto& m = Member(c, "playerName");
             m.kind = nrbf::MemberKind::Int32;
             m.value = int32_t(5);
         },
         "playerName is declared Int32, not String"},
    };
    for (const auto& d : damages) {
        auto g = EditedPlayerFixture([&](nrbf::ObjectId id, nrbf::Object& o) {
            if (id == 1) d.damage(std::get<nrbf::ClassObject>(o));
        });
        std::string error;
        auto record = RecordFromGraph(g, PlayerDataLayout(), &error);
        EXPECT_FALSE(record) << d.name;
        EXPECT_NE(error.find(d.error), std::string::npos) << d.name << ": " << error;
    }
}

TEST(SaveRecordStream, DamagedFixturesGiveNoRecord) {
    std::string error;
    EXPECT_FALSE(
        DecodeRecord(testing::ReadFixtureBytes("saves/wrong-class.sav"), PlayerDataLayout(), &error));
    EXPECT_NE(error.find("holds a PlayerData2, not a PlayerData"), std::string::npos) << error;
    EXPECT_FALSE(DecodeRecord(testing::ReadFixtureBytes("saves/truncated.sav"), PlayerDataLayout(), &error));
    EXPECT_FALSE(
        DecodeRecord(testing::ReadFixtureBytes("saves/player-seed1.sav"), HexagonDataLayout(), &error));
}

// .NET tolerates extra members and any member order; arrays may be null or longer than the
// game keeps, and a string array's length costs nothing when it is all nulls.
TEST(SaveRecordStream, ToleratesWhatOtherWritersMayProduce) {
    testing::StreamBytes s;
    s.Header(5).Library(9, "Elsewhere");
    s.ClassHead(5, "HexagonData",
                {"hexagonFriendlyProperty", "extra", "hexagonAdsitemIndex", "hexagonLowRandomCount",
                 "hexagonHighRandomCount", "hexagonClassIndex", "hexagonEntryAmount", "hexagonWinPoint",
                 "hexagonFirstStartCheck", "hexagonSoldierAmount", "hexagonFriendlySockets"});
    s.Raw({7, 1, 0, 0, 0, 0, 0, 0, 0, 7, 7});      // member types
    s.Raw({8, 8, 8, 8, 8, 8, 8, 8, 8, 8}).I32(9);  // all Int32, library 9
    s.Ref(20).String(21, "ignored").I32(6).I32(5).I32(4).I32(3).I32(2).I32(1).I32(0).Null().Ref(22);
    s.Int32Array(20, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    s.Int32Array(22, {4, 4});
    s.End();
    LogCapture log;
    std::string error;
    auto h = DecodeRecord(s.bytes, HexagonDataLayout(), &error);
    ASSERT_TRUE(h) << error;
    EXPECT_EQ(h->hexagonFirstStartCheck, 0);
    EXPECT_EQ(h->hexagonAdsitemIndex, 6);
    EXPECT_EQ(h->hexagonFriendlyProperty, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_TRUE(h->hexagonSoldierAmount.empty());
    EXPECT_EQ(h->hexagonFriendlySockets, (std::vector<int32_t>{4, 4}));
    EXPECT_TRUE(log.Contains("hexagonFriendlyProperty has 13 elements; kept the first 11"));

    // A fish holder list that claims two billion slots, all null, in a handful of bytes.
    auto g = EditedPlayerFixture([](nrbf::ObjectId, nrbf::Object& o) {
        auto* a = std::get_if<nrbf::StringArray>(&o);
        bool fishUser = a && !a->items.empty() && a->items.front().second == 3;  // starts with playerName
        if (fishUser) *a = nrbf::StringArray{0x7FFFFFFF, {}};
    });
    auto written = nrbf::Write(g);
    ASSERT_TRUE(written.bytes) << written.error;
    auto p = DecodeRecord(*written.bytes, PlayerDataLayout(), &error);
    ASSERT_TRUE(p) << error;
    EXPECT_EQ(p->fishUser, std::vector<RecordText>(23));
}

}  // namespace
}  // namespace vrpg
