/*
 * Feeds small literal tables to ParseCsv and checks the records, their starting lines and the
 * error state that come back in a CsvDocument. Good input must give ok() and exact fields; bad
 * quoting must give Malformed with a line number. ReadCsvFile is tried only on a path that does
 * not exist. No state is shared between the tests.
 */
#include "engine/io/csv_reader.h"

#include <gtest/gtest.h>

namespace vrpg {
namespace {

using Fields = std::vector<std::string>;

TEST(CsvReader, QuotedFieldsKeepCommasQuotesAndLineBreaks) {
    CsvDocument doc = ParseCsv(
        "Index,Text\n"
        "0,\"a, b\"\n"
        "1,\"say \"\"hi\"\"\"\n"
        "2,\"two\nlines\"\n"
        "3,\"crlf\r\ninside\"\r\n"
        "4,plain\n");
    ASSERT_TRUE(doc.ok()) << doc.error;
    // Six records from eight lines, header included: the quoted line breaks belong to their fields
    // and end no record.
    ASSERT_EQ(doc.records.size(), 6u);
    EXPECT_EQ(doc.records[1].fields, (Fields{"0", "a, b"}));
    EXPECT_EQ(doc.records[2].fields, (Fields{"1", "say \"hi\""}));
    EXPECT_EQ(doc.records[3].fields, (Fields{"2", "two\nlines"}));
    EXPECT_EQ(doc.records[4].fields, (Fields{"3", "crlf\r\ninside"}));
    EXPECT_EQ(doc.records[5].fields, (Fields{"4", "plain"}));
    // Each record knows the line it starts on, also after a field that spans lines.
    EXPECT_EQ(doc.records[4].line, 6);
    EXPECT_EQ(doc.records[5].line, 8);
}

TEST(CsvReader, KeepsSpacesEmptyFieldsAndSkipsBlankLinesAndBom) {
    CsvDocument doc = ParseCsv("\xEF\xBB\xBFIndex,A,B\n\n0, x ,\n\r\n1,,\"\"\n");
    ASSERT_TRUE(doc.ok()) << doc.error;
    ASSERT_EQ(doc.records.size(), 3u);
    EXPECT_EQ(doc.records[0].fields, (Fields{"Index", "A", "B"}));
    EXPECT_EQ(doc.records[1].fields, (Fields{"0", " x ", ""}));
    EXPECT_EQ(doc.records[1].line, 3);
    EXPECT_EQ(doc.records[2].fields, (Fields{"1", "", ""}));
    EXPECT_EQ(doc.records[2].line, 5);
}

TEST(CsvReader, LastRecordNeedsNoLineEnd) {
    CsvDocument doc = ParseCsv("a,b\n1,2");
    ASSERT_TRUE(doc.ok());
    ASSERT_EQ(doc.records.size(), 2u);
    EXPECT_EQ(doc.records[1].fields, (Fields{"1", "2"}));
}

TEST(CsvReader, RecordsKnowTheirLineWhateverTheLineBreaks) {
    for (const char* text : {"a,b\r1,2\r\r3,4\r", "a,b\n1,2\n\n3,4\n", "a,b\r\n1,2\r\n\r\n3,4\r\n"}) {
        CsvDocument doc = ParseCsv(text);
        ASSERT_TRUE(doc.ok()) << doc.error;
        ASSERT_EQ(doc.records.size(), 3u) << text;
        EXPECT_EQ(doc.records[1].line, 2) << text;
        EXPECT_EQ(doc.records[2].line, 4) << text;
        EXPECT_EQ(doc.records[2].fields, (Fields{"3", "4"}));
    }
    // One field of 2 MB, as a damaged table may hold: read whole.
    std::string big = "a\n\"" + std::string(2u << 20, 'x') + "\"\n";
    CsvDocument doc = ParseCsv(big);
    ASSERT_TRUE(doc.ok());
    ASSERT_EQ(doc.records.size(), 2u);
    EXPECT_EQ(doc.records[1].fields[0].size(), 2u << 20);
}

TEST(CsvReader, BadQuotingIsMalformedWithItsLine) {
    struct Case {
        const char* text;
        int line;
    } cases[] = {
        {"a,b\n1,x\"y\n", 2},         // quote inside an unquoted field
        {"a,b\n1,\"x\"y\n", 2},       // text after a closing quote
        {"a,b\n1,2\n3,\"open\n", 3},  // quoted field never closed
        // Every kind of line break counts: CR only (old Mac files) and CR LF.
        {"a,b\r1,2\r3,x\"y\r", 3},
        {"a,b\r\n1,2\r\n3,x\"y\r\n", 3},
    };
    for (const auto& c : cases) {
        CsvDocument doc = ParseCsv(c.text);
        EXPECT_EQ(doc.status, CsvStatus::Malformed) << c.text;
        EXPECT_EQ(doc.errorLine, c.line) << c.text;
        EXPECT_FALSE(doc.error.empty());
    }
}

TEST(CsvReader, MissingFileIsReportedAsMissing) {
    CsvDocument doc = ReadCsvFile("/nonexistent/dir/Nothing.csv");
    EXPECT_EQ(doc.status, CsvStatus::Missing);
    EXPECT_FALSE(doc.error.empty());
}

}  // namespace
}  // namespace vrpg
