// Random player records written by the .NET serializer (bench/dotnet's tool, run under Mono)
// and read by us, and written by us and read by it, compared value for value.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/state/player_data.h"
#include "core/state/record_stream.h"
#include "engine/core/log.h"
#include "tests/core/state/random_records.h"
#include "tests/support/test_files.h"

namespace vrpg {
namespace {

constexpr const char* kNoMono =
    "Mono is not installed, so the .NET serializer is not here to compare with: scripts/setup installs "
    "mono-mcs and mono-runtime (then configure the build again)";

// Both are strings fixed when the build is configured. Where one is empty its first character is
// the terminator, which counts as false.
bool HaveMono() { return *VRPG_MONO && *VRPG_SAVE_TOOL; }

// True when the tool ran and exited 0.
bool RunTool(const std::vector<std::string>& args) {
    // Holds pointers into the strings of args, which outlive the call. execv takes the program
    // itself as the first entry and needs the closing null to find the end.
    std::vector<const char*> argv{VRPG_MONO, VRPG_SAVE_TOOL};
    for (const auto& a : args) argv.push_back(a.c_str());
    argv.push_back(nullptr);
    // Flushes the open output streams before the fork, so the child does not start with a copy of
    // text still waiting to be printed.
    std::fflush(nullptr);
    // The child either becomes Mono or, if execv returns, leaves at once with 127. _exit skips the
    // exit handlers and stream buffers that belong to the test process.
    pid_t pid = ::fork();
    if (pid == 0) {
        ::execv(VRPG_MONO, const_cast<char* const*>(argv.data()));
        ::_exit(127);
    }
    int status = 0;
    // The order matters: a failed fork gives -1 and stops here, and status is looked at only after
    // waitpid has filled it in. A tool killed by a signal counts as failed.
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A file that cannot be opened gives no lines, which the callers' size checks then report.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A record's values as the tool lists them: one member a line, floats by their bits, texts
// as x and their UTF-8 bytes in hex, - for null.
std::vector<std::string> Listing(const PlayerData& r) {
    // Keeps null and empty apart: null gives -, an empty text gives x alone, and "Ab" gives x4162.
    auto text = [](const RecordText& t) {
        if (!t) return std::string("-");
        std::string hex = "x";
        char byte[3];
        // Read as unsigned, so bytes from 0x80 up print as two digits and fit the buffer of two
        // digits and a terminator.
        for (unsigned char c : *t) {
            std::snprintf(byte, sizeof byte, "%02x", c);
            hex += byte;
        }
        return hex;
    };
    // Comparing bits avoids decimal rounding and tells -0 from 0. For example, 1.0f is listed as
    // 1065353216.
    auto bits = [](float f) { return std::to_string(std::bit_cast<uint32_t>(f)); };
    auto array = [](const char* kind, const auto& values, auto each) {
        std::string s = std::string(kind) + " " + std::to_string(values.size());
        for (const auto& v : values) s += " " + each(v);
        return s;
    };
    auto number = [](int32_t v) { return std::to_string(v); };
    std::vector<std::string> lines;
    // Lines follow the layout's order, and the tests compare them by position, so the tool has to
    // list members in that same order. Small letters mark single values, capitals mark arrays.
    for (const auto& entry : PlayerDataLayout().members) {
        std::string value = std::visit(
            Overloaded{[&](int32_t PlayerData::*f) { return "i " + number(r.*f); },
                       [&](float PlayerData::*f) { return "f " + bits(r.*f); },
                       [&](RecordText PlayerData::*f) { return "s " + text(r.*f); },
                       [&](std::vector<int32_t> PlayerData::*f) { return array("I", r.*f, number); },
                       [&](std::vector<float> PlayerData::*f) { return array("F", r.*f, bits); },
                       [&](std::vector<RecordText> PlayerData::*f) { return array("S", r.*f, text); }},
            entry.field);
        lines.push_back(std::string(entry.name) + " " + value);
    }
    return lines;
}

// The tool's listing of a record it wrote, as our reader is to take it: a null array as an
// empty one, an array longer than the game keeps cut to that length.
std::vector<std::string> AsWeReadIt(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const auto& line : lines) {
        std::istringstream in(line);
        std::string name, kind, length;
        in >> name >> kind >> length;
        bool array = kind == "I" || kind == "F" || kind == "S";
        // Single values and texts are expected back unchanged, a null text included.
        if (!array) {
            out.push_back(line);
            continue;
        }
        const auto& members = PlayerDataLayout().members;
        auto entry =
            std::find_if(members.begin(), members.end(), [&](const auto& m) { return m.name == name; });
        // The null mark is tested first because stoul would throw on it. The array eventCheck
        // keeps 3 elements, so "eventCheck I 5 1 2 3 4 5" becomes "eventCheck I 3 1 2 3"; a
        // shorter array keeps its own length.
        size_t keep = length == "-" ? 0 : std::min<size_t>(std::stoul(length), size_t(entry->fixedLength));
        std::string s = name + " " + kind + " " + std::to_string(keep);
        std::string element;
        for (size_t i = 0; i < keep && in >> element; ++i) s += " " + element;
        out.push_back(s);
    }
    return out;
}

TEST(DotNetSaveStreams, RecordsTheDotNetSerializerWritesReadValueForValue) {
    if (!HaveMono()) GTEST_SKIP() << kNoMono;
    testing::TempFolder dir;
    constexpr int kCount = 12;
    // For each record the tool leaves a pair of files in the folder: the stream as .sav and its
    // own listing of the values as .txt.
    ASSERT_TRUE(RunTool({"random", "20261228", std::to_string(kCount), dir.path().string()}));
    LogCapture quiet;  // the arrays cut to length are logged
    for (int i = 0; i < kCount; ++i) {
        auto file = dir.path() / ("dotnet-" + std::to_string(i));
        std::string error;
        auto record = DecodeRecord(testing::ReadBytes(file.string() + ".sav"), PlayerDataLayout(), &error);
        ASSERT_TRUE(record) << file << ": " << error;
        auto want = AsWeReadIt(Lines(file.string() + ".txt"));
        auto got = Listing(*record);
        // Stops the test on a different count, as the loop below uses one index for both lists.
        ASSERT_EQ(got.size(), want.size()) << file;
        for (size_t m = 0; m < got.size(); ++m) EXPECT_EQ(got[m], want[m]) << file;
    }
}

TEST(DotNetSaveStreams, RecordsWeWriteReadValueForValueByTheDotNetSerializer) {
    if (!HaveMono()) GTEST_SKIP() << kNoMono;
    testing::TempFolder dir;
    testing::RandomRecords random(20261228);
    std::vector<std::string> files;
    std::vector<std::vector<std::string>> wants;
    for (int i = 0; i < 12; ++i) {
        PlayerData record = random.Make(PlayerDataLayout());
        auto bytes = EncodeRecord(record, PlayerDataLayout());
        ASSERT_TRUE(bytes.bytes) << bytes.error;
        files.push_back((dir.path() / ("ours-" + std::to_string(i) + ".sav")).string());
        testing::WriteBytes(files.back(), *bytes.bytes);
        // Listed from the record in memory and not from the written file, so our reader has no
        // part in this direction and cannot hide a mistake of the writer.
        wants.push_back(Listing(record));
    }
    std::vector<std::string> args{"dump"};
    // All files go to one run of the tool, which puts each listing beside its file with .txt
    // added, as in ours-0.sav.txt.
    args.insert(args.end(), files.begin(), files.end());
    ASSERT_TRUE(RunTool(args));
    for (size_t i = 0; i < files.size(); ++i) {
        auto got = Lines(files[i] + ".txt");
        ASSERT_EQ(got.size(), wants[i].size()) << files[i];
        for (size_t m = 0; m < got.size(); ++m) EXPECT_EQ(got[m], wants[i][m]) << files[i];
    }
}

}  // namespace
}  // namespace vrpg
