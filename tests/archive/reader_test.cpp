/*
 * Tests the ZIP reader against archives made by real tools, whose sizes and CRCs come from
 * tab-separated manifests, and against archives that ziptest::BuildArchive writes in memory and
 * then patches byte by byte. The patches rely on the fixed layout BuildArchive writes: a 30-byte
 * local header before each name, a 46-byte central record before each name, and end-record fields
 * at offsets 8, 10 and 16. Members are requested by name or wildcard through LoadArchiveMember,
 * LoadArchiveMemberFromBytes or a TArchiveReader. RecordingReaderEvents collects the messages,
 * yields, cursor changes and cut-short reports the reader sends, and several tests check those
 * counts exactly.
 */
#include "archive/reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "archive/stream.h"
#include "test_archives.h"

namespace archive {
namespace {

using ziptest::Bytes;
using ziptest::FixturePath;
using ziptest::Stored;
using ziptest::Text;

// One manifest line describing one member of one archive.
struct ManifestRow {
  std::string archive;
  std::string member;
  std::uint32_t size = 0;
  std::uint32_t crc = 0;
  int method = -1;
};

// Reads a manifest, finding the columns by their headings.
std::vector<ManifestRow> ReadManifest(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  std::map<std::string, std::size_t> column;
  {
    std::istringstream headings(line);
    std::string heading;
    // Maps each heading to its tab-separated position, so a manifest may put its columns in any
    // order.
    for (std::size_t i = 0; std::getline(headings, heading, '\t'); ++i) column[heading] = i;
  }
  std::vector<ManifestRow> rows;
  // Every remaining line is one member; the size is decimal and the CRC hexadecimal, so "1c291ca3"
  // becomes 0x1c291ca3.
  while (std::getline(in, line)) {
    std::vector<std::string> cells;
    std::istringstream fields(line);
    std::string cell;
    while (std::getline(fields, cell, '\t')) cells.push_back(cell);
    ManifestRow row;
    row.archive = cells[column["archive"]];
    row.member = cells[column["member"]];
    row.size = static_cast<std::uint32_t>(std::stoul(cells[column["size"]]));
    row.crc = static_cast<std::uint32_t>(std::stoul(cells[column["crc32"]], nullptr, 16));
    // The method column is optional; without it the row keeps -1.
    if (column.count("method")) row.method = std::stoi(cells[column["method"]]);
    rows.push_back(row);
  }
  return rows;
}

// The reader reports names with backslashes (dir/b.txt lists as dir\b.txt), so manifest names,
// written with slashes, are converted before they are compared with a listing or requested.
std::string StoredNameToRequest(std::string name) {
  for (char& c : name) {
    if (c == '/') c = '\\';
  }
  return name;
}

std::uint32_t Crc(const Bytes& bytes) { return ziptest::Crc(bytes); }

// ------------------------------------------------------------ real archives

// Every member of the archives made by real tools, old and new, comes out
// with the size and CRC the manifests give (computed by other programs).
TEST(ZipFixtures, EveryMemberDecodesToItsCrcAndSize) {
  // The made archives sit in a sibling folder, so the "../made/" prefix lets the single
  // FixturePath("legacy/" + archive) call below reach both sets.
  std::vector<ManifestRow> rows = ReadManifest(FixturePath("legacy/manifest.tsv"));
  for (ManifestRow row : ReadManifest(FixturePath("made/manifest.tsv"))) {
    row.archive = "../made/" + row.archive;
    rows.push_back(row);
  }
  // Counts rows per archive and name, because a request for a repeated name returns every such
  // member joined (see the dual test below) and so cannot match one row's size and CRC.
  std::map<std::pair<std::string, std::string>, int> sameName;
  for (const ManifestRow& row : rows) ++sameName[{row.archive, row.member}];

  int checked = 0;
  for (const ManifestRow& row : rows) {
    SCOPED_TRACE(row.archive + " " + row.member);
    const bool folder = !row.member.empty() && row.member.back() == '/';
    const bool unknownMethod = row.method == 9;
    const bool encrypted = row.archive == "corkami-zipcrypto.zip";
    // Folder entries (trailing slash) hold no data, method 9 is reported as unknown, and the
    // ZipCrypto archive is refused, so none of them can be checked here.
    if (folder || unknownMethod || encrypted || sameName[{row.archive, row.member}] > 1) continue;
    Bytes bytes;
    LoadArchiveMember(FixturePath("legacy/" + row.archive), StoredNameToRequest(row.member), bytes);
    EXPECT_EQ(bytes.size(), row.size);
    EXPECT_EQ(Crc(bytes), row.crc);
    ++checked;
  }
  // Ensures the skip rules or an unreadable manifest do not leave the test with almost nothing to
  // check.
  EXPECT_GT(checked, 100);
}

TEST(ZipFixtures, ListingMatchesTheManifest) {
  for (const ManifestRow& row : ReadManifest(FixturePath("legacy/manifest.tsv"))) {
    SCOPED_TRACE(row.archive + " " + row.member);
    bool found = false;
    for (const TArchiveEntry& entry : ListArchive(FixturePath("legacy/" + row.archive))) {
      // Matching on both name and CRC picks the right entry when a name repeats within an archive.
      if (entry.FullName() == StoredNameToRequest(row.member) && entry.crc32 == row.crc) {
        found = true;
        EXPECT_EQ(entry.uncompressedSize, row.size);
        EXPECT_EQ(entry.method, row.method);
      }
    }
    // Names of other code pages than 437 read differently here and in the
    // manifest; their CRCs are checked above.
    if (row.member.find_first_of("\xCE\xD0\xD1") == std::string::npos) {
      EXPECT_TRUE(found);
    }
  }
}

TEST(ZipFixtures, TwoMembersOfOneNameComeOutBothInArchiveOrder) {
  Bytes bytes;
  LoadArchiveMember(FixturePath("legacy/corkami-dual.zip"), "world.txt", bytes);
  // The 22 bytes are both same-named members joined in archive order: the first 12 bytes carry one
  // member's CRC and the last 10 carry the other's.
  ASSERT_EQ(bytes.size(), 22u);
  EXPECT_EQ(Crc(Bytes(bytes.begin(), bytes.begin() + 12)), 0x1c291ca3u);
  EXPECT_EQ(Crc(Bytes(bytes.begin() + 12, bytes.end())), 0xb599615bu);
}

TEST(ZipFixtures, UnknownMethodShowsOneMessageAndYieldsNothing) {
  RecordingReaderEvents events;
  // The buffer starts non-empty, so the test also shows that a refused member clears it.
  Bytes bytes{1, 2, 3};
  LoadArchiveMember(FixturePath("legacy/corkami-deflate64.zip"), "hello.txt", bytes, events);
  EXPECT_TRUE(bytes.empty());
  ASSERT_EQ(events.messages.size(), 1u);
  EXPECT_EQ(events.messages[0].caption, "Zip Error");
  EXPECT_EQ(events.messages[0].text, "Unknown Compression Method");
}

TEST(ZipFixtures, EncryptedMemberIsRefused) {
  Bytes bytes;
  try {
    LoadArchiveMember(FixturePath("legacy/corkami-zipcrypto.zip"), "hello.txt", bytes);
    FAIL() << "no error";
  } catch (const ArchiveError& error) {
    EXPECT_EQ(error.kind(), ArchiveErrorKind::FatalUnzip);
    // The message spells the name Hello.txt while the request used hello.txt; the request matches
    // without regard to case.
    EXPECT_STREQ(error.what(), "Cannot read encrypted member Hello.txt");
  }
  EXPECT_TRUE(bytes.empty());
}

TEST(ZipFixtures, EmptyArchiveAndCommentedArchives) {
  // The one-byte start shows the buffer is cleared even when nothing matches.
  Bytes bytes{9};
  LoadArchiveMember(FixturePath("legacy/corkami-empty.zip"), "*", bytes);
  EXPECT_TRUE(bytes.empty());
  EXPECT_TRUE(ListArchive(FixturePath("legacy/corkami-empty.zip")).empty());
  EXPECT_EQ(ListArchive(FixturePath("legacy/sharpcompress-Zip.LongComment.zip")).size(), 1u);

  // The comment of this archive holds the end record's signature.
  TArchiveReader reader;
  reader.SetZipName(FixturePath("made/zip-level6.zip"));
  EXPECT_NE(reader.ReadArchiveComment().find("PK\x05\x06 (a decoy)"), std::string::npos);
  // Taking the signature inside the comment as the end record would garble both the comment and
  // the count; getting both right shows the real record was used.
  EXPECT_EQ(reader.Count(), 8u);
}

// --------------------------------------------------------------- selection

class ZipSelection : public ::testing::Test {
 protected:
  // The archive has a folder entry, the same file name in three places with different case, and an
  // empty member.
  void SetUp() override {
    archive_ = ziptest::BuildArchive({
                                         Stored("pics/", {}),
                                         Stored("pics/t3.bmp", Text("trigram three")),
                                         Stored("T3.BMP", Text("upper")),
                                         Stored("other/t3.bmp", Text("second")),
                                         Stored("t4.bmp", Text("four")),
                                         Stored("empty.bmp", {}),
                                     })
                   .bytes;
  }
  std::string Load(const std::string& name) {
    Bytes bytes;
    // Returns the bytes of every selected member joined, so an empty string means no member
    // matched or every match was empty.
    LoadArchiveMemberFromBytes(archive_, name, bytes);
    return std::string(bytes.begin(), bytes.end());
  }
  Bytes archive_;
};

TEST_F(ZipSelection, NamesAndPatternsSelectInArchiveOrder) {
  // Each expected value is the matched members' bytes joined in archive order; t?.bmp takes the
  // three t3.bmp entries and t4.bmp.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"t3.bmp", "trigram threeuppersecond"},  // any folder, any case
      {"T3.bmp", "trigram threeuppersecond"},
      {"pics\\t3.bmp", "trigram three"},        // with a folder: folder and name
      {"pics/t3.bmp", "trigram three"},
      {"t?.bmp", "trigram threeuppersecondfour"},
      {"t[4-4].bmp", "four"},
      {"t[!3].bmp", "four"},
      {"t[3.bmp", ""},                          // malformed: nothing
      {"pics\\", ""},                           // a folder entry is never selected
      {"*", "trigram threeuppersecondfour"},
      {"empty.bmp", ""},
      {"absent.bmp", ""},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(Load(name), expected) << name;
}

TEST(MatchWildcard, Patterns) {
  struct Case {
    const char* pattern;
    const char* text;
    bool matches;
  };
  // Matching ignores case. A reversed range such as [c-a] still matches, both ! and ^ negate a
  // set, and an unclosed or incomplete set matches nothing. A backslash is an ordinary character,
  // and * may match nothing, so ** matches the empty text.
  const Case cases[] = {
      {"abc", "ABC", true},        {"a?c", "abc", true},       {"a?c", "ac", false},
      {"a*", "a", true},           {"*c", "abc", true},        {"a*b*c", "axxbyyc", true},
      {"a*b*c", "axxbyy", false},  {"*a*", "bbb", false},      {"[a-c]x", "bx", true},
      {"[c-a]x", "bx", true},      {"[!a-c]x", "bx", false},   {"[^a-c]x", "dx", true},
      {"[abc", "a", false},        {"[a-]", "a", false},       {"[]", "a", false},
      {"a\\b", "a\\b", true},      {"*.bmp", "t3.bmp", true},  {"*.bmp", "t3.bmp.txt", false},
      {"", "", true},              {"", "a", false},           {"**", "", true},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchWildcard(c.pattern, c.text), c.matches) << c.pattern << " / " << c.text;
}

// -------------------------------------------------------- directory reading

ziptest::BuildOptions Options(void (*set)(ziptest::BuildOptions&)) {
  // Lets a test set one option with a captureless lambda, which converts to the function pointer,
  // and keep the defaults for the rest.
  ziptest::BuildOptions options;
  set(options);
  return options;
}

// Three stored members, with the middle one in a folder, so a bare request for b.txt must match
// through the folder.
Bytes ThreeMemberArchive(const ziptest::BuildOptions& options = {}) {
  return ziptest::BuildArchive({Stored("a.txt", Text("alpha")), Stored("dir/b.txt", Text("bravo")),
                                Stored("c.txt", Text("charlie"))},
                               options)
      .bytes;
}

// Without an events object a local one takes the reports, so callers pass one only when they check
// what was reported.
std::string LoadText(const Bytes& archive, const std::string& name, RecordingReaderEvents* events = nullptr) {
  RecordingReaderEvents silent;
  Bytes bytes;
  LoadArchiveMemberFromBytes(archive, name, bytes, events ? *events : silent);
  return std::string(bytes.begin(), bytes.end());
}

TEST(ZipDirectory, DamagedDirectoriesAreRecoveredFromLocalHeaders) {
  // Wrong central offset, leading junk (offsets all wrong), no end record.
  const std::vector<std::pair<const char*, Bytes>> cases{
      {"offset shifted", ThreeMemberArchive(Options([](auto& o) { o.centralOffsetShift = 7; }))},
      {"junk in front", ThreeMemberArchive(Options([](auto& o) { o.leadingJunk = 300; }))},
      {"no end record", ThreeMemberArchive(Options([](auto& o) { o.writeEnd = false; }))},
  };
  // Each kind of damage hides or misplaces the central directory, yet every member is still found
  // from its local header.
  for (const auto& [what, archive] : cases) {
    RecordingReaderEvents events;
    EXPECT_EQ(LoadText(archive, "b.txt", &events), "bravo") << what;
    EXPECT_EQ(LoadText(archive, "*"), "alphabravocharlie") << what;
    // Only the b.txt load recorded events, since the "*" load used the silent sink; it raised the
    // cursor once and lowered it once.
    EXPECT_EQ(events.cursorChanges, (std::vector<bool>{true, false})) << what;
  }
}

TEST(ZipDirectory, MergeTakesCentralFieldsForScannedEntries) {
  // The local header of b.txt lies about its name; the central record wins.
  const auto layout = ziptest::BuildArchive({Stored("a.txt", Text("alpha")), Stored("dir/b.txt", Text("bravo"))});
  Bytes archive = layout.bytes;
  archive[layout.localOffsets[1] + 30] = 'X';                     // "Xir/b.txt" locally
  archive[layout.endOffset + 16] ^= 1;                           // spoil the central offset
  TArchiveReader reader;
  // Without izAssumeBad a missing directory is an error rather than a cue to scan, as the
  // NoEndRecord test shows.
  reader.incompleteZipMode = IncompleteZipMode::izAssumeBad;
  reader.SetArchiveBytes(archive);
  reader.Open();
  const auto entries = reader.Entries();
  ASSERT_EQ(entries.size(), 2u);
  // The name comes from the central record rather than the spoiled local one; that record starts
  // after a.txt's 46-byte fixed part and 5-byte name, at centralOffset + 51.
  EXPECT_EQ(entries[1].FullName(), "dir\\b.txt");
  EXPECT_EQ(entries[1].recordPosition, layout.centralOffset + 46 + 5);
}

TEST(ZipDirectory, ArchivesWithoutAnySignatureAreEmpty) {
  // The inputs are an empty file, 21 bytes (one short of a 22-byte end record), a signature with
  // too few bytes after it, and 70000 bytes of 0x50 with no signature; each gives nothing without
  // throwing.
  for (const Bytes& archive : {Bytes{}, Bytes(21, 'P'), Text("PK\x05\x06 too short"), Bytes(70000, 0x50)}) {
    EXPECT_EQ(LoadText(archive, "*"), "");
  }
}

TEST(ZipDirectory, NoEndRecordFailsWhenTheReaderMayNotAssumeDamage) {
  TArchiveReader reader;
  // A fresh reader keeps the default incomplete-zip mode, so the missing end record raises
  // IncompleteZip.
  reader.SetArchiveBytes(ThreeMemberArchive(Options([](auto& o) { o.writeEnd = false; })));
  Bytes out;
  try {
    reader.ExtractToStream(out, "*");
    FAIL() << "no error";
  } catch (const ArchiveError& error) {
    EXPECT_EQ(error.kind(), ArchiveErrorKind::IncompleteZip);
    EXPECT_STREQ(error.what(), "Incomplete Zip File");
  }
}

TEST(ZipDirectory, TwoRecordsForOneLocalHeaderAreRefused) {
  auto layout = ziptest::BuildArchive({Stored("a.txt", Text("alpha")), Stored("b.txt", Text("bravo"))});
  // Point the second central record at the first local header.
  const std::size_t secondRecord = layout.centralOffset + 46 + 5;
  // Zeroing the 4-byte local-header offset at byte 42 of the second record points it at offset 0,
  // the local header of a.txt.
  std::fill_n(layout.bytes.begin() + static_cast<std::ptrdiff_t>(secondRecord + 42), 4, 0);
  try {
    LoadText(layout.bytes, "a.txt");
    FAIL() << "no error";
  } catch (const ArchiveError& error) {
    EXPECT_EQ(error.kind(), ArchiveErrorKind::DuplicateIndex);
    EXPECT_STREQ(error.what(), "Duplicate Object index");
  }
}

TEST(ZipDirectory, AnUnreadableCentralRecordEndsTheDirectory) {
  auto layout = ziptest::BuildArchive({Stored("a.txt", Text("alpha")), Stored("b.txt", Text("bravo"))});
  // With the second record's signature spoiled, reading stops after a.txt, and b.txt is not
  // recovered from its local header.
  layout.bytes[layout.centralOffset + 46 + 5] = 'Q';  // second record's signature
  EXPECT_EQ(LoadText(layout.bytes, "*"), "alpha");
}

TEST(ZipDirectory, CommentsUpToTheSearchSpanAreRead) {
  ziptest::BuildOptions options;
  // With the 22-byte end record the tail is 65528 bytes, which the reader can still search
  // through.
  options.comment.assign(65506, 'c');
  EXPECT_EQ(LoadText(ThreeMemberArchive(options), "a.txt"), "alpha");
  // One byte more and the end record is out of reach: the local headers
  // still give the members.
  RecordingReaderEvents events;
  options.comment += 'c';
  EXPECT_EQ(LoadText(ThreeMemberArchive(options), "a.txt", &events), "alpha");
  // The cursor changes show the second load went through the local-header scan.
  EXPECT_FALSE(events.cursorChanges.empty());
}

TEST(ZipDirectory, RecoveryScanYieldsAndCanBeCanceled) {
  // 50000 zero bytes in front make the scan skip a long stretch before it finds a header.
  Bytes archive(50000, 0);
  const Bytes members = ThreeMemberArchive(Options([](auto& o) { o.writeEnd = false; }));
  archive.insert(archive.end(), members.begin(), members.end());
  RecordingReaderEvents events;
  TArchiveReader canceling(events);
  canceling.incompleteZipMode = IncompleteZipMode::izAssumeBad;
  canceling.SetArchiveBytes(archive);
  // Canceling on the first yield makes the scan throw UserCanceled before any member is reached.
  events.onYield = [&] { canceling.Cancel(); };
  Bytes out;
  try {
    canceling.ExtractToStream(out, "*");
    FAIL() << "no error";
  } catch (const ArchiveError& error) {
    EXPECT_EQ(error.kind(), ArchiveErrorKind::UserCanceled);
    EXPECT_STREQ(error.what(), "User Aborted Operation");
  }
  EXPECT_EQ(events.yields, 1);  // after the first 10240 bytes skipped
  EXPECT_EQ(events.cursorChanges, (std::vector<bool>{true, false}));

  events.onYield = nullptr;
  // The second run extracts all three members and yields four more times, once per 10240 bytes of
  // the 50000 zeros (at 10240, 20480, 30720 and 40960), since stored members do not yield.
  EXPECT_EQ(canceling.ExtractToStream(out, "*"), 3u);  // the flag was cleared
  EXPECT_EQ(events.yields, 1 + 4);
}

// ----------------------------------------------------------------- members

TEST(ZipMembers, DamageIsReportedAndLeavesTheBufferEmpty) {
  const Bytes text = Text("the quick brown fox jumps over the lazy dog");
  auto good = ziptest::BuildArchive({Stored("a.txt", text)});
  struct Case {
    const char* what;
    Bytes archive;
    ArchiveErrorKind kind;
    const char* message;
  };
  std::vector<Case> cases;
  {
    Bytes bad = good.bytes;
    // localOffsets[0] + 30 + 5 is the first data byte of a.txt; flipping one bit of the fourth
    // byte changes the CRC but not the size.
    bad[good.localOffsets[0] + 30 + 5 + 3] ^= 0x20;  // a data byte
    cases.push_back({"crc mismatch", bad, ArchiveErrorKind::FatalUnzip, "CRC error in member a.txt"});
  }
  {
    auto truncated = ziptest::BuildArchive({Stored("a.txt", text)});
    // The central record claims more data than the file holds.
    for (std::size_t field : {20u, 24u}) {
      truncated.bytes[truncated.centralOffset + field] = 0xFF;
      truncated.bytes[truncated.centralOffset + field + 1] = 0x7F;
    }
    cases.push_back({"data cut short", truncated.bytes, ArchiveErrorKind::FatalUnzip, "Premature end of file reached"});
  }
  {
    ziptest::MemberSpec member = Stored("a.txt", text);
    member.method = 8;
    member.data = {0x07, 0x00};  // block type 3
    cases.push_back({"bad deflate block", ziptest::BuildArchive({member}).bytes, ArchiveErrorKind::FatalUnzip,
                     "Damaged data in member a.txt"});
  }
  {
    ziptest::MemberSpec member = Stored("a.txt", text);
    member.size = 10;  // stored bytes disagree with the declared size
    cases.push_back({"size mismatch", ziptest::BuildArchive({member}).bytes, ArchiveErrorKind::FatalUnzip,
                     "Damaged data in member a.txt"});
  }
  for (const Case& c : cases) {
    // Each case starts with two bytes, so it also shows the buffer is emptied when decoding fails.
    Bytes buffer{1, 2};
    try {
      LoadArchiveMemberFromBytes(c.archive, "a.txt", buffer);
      ADD_FAILURE() << c.what << ": no error";
    } catch (const ArchiveError& error) {
      EXPECT_EQ(error.kind(), c.kind) << c.what;
      EXPECT_STREQ(error.what(), c.message) << c.what;
    }
    EXPECT_TRUE(buffer.empty()) << c.what;
  }
}

TEST(ZipMembers, TruncatedArchivesNeverCrash) {
  const Bytes archive = ziptest::ReadFile(FixturePath("made/zip-level9.zip"));
  // Prefixes taken every 97 bytes, from empty to just short of the whole file, may each load or
  // throw, but a throw must leave the output empty.
  for (std::size_t length = 0; length < archive.size(); length += 97) {
    Bytes cut(archive.begin(), archive.begin() + static_cast<std::ptrdiff_t>(length));
    Bytes out;
    try {
      LoadArchiveMemberFromBytes(cut, "*", out);
    } catch (const ArchiveError&) {
      EXPECT_TRUE(out.empty());
    }
  }
}

TEST(ZipMembers, MethodsSevenAndNineShowTheMessageOncePerMember) {
  ziptest::MemberSpec seven = Stored("seven.txt", Text("x"));
  seven.method = 7;
  ziptest::MemberSpec nine = Stored("nine.txt", Text("y"));
  nine.method = 9;
  RecordingReaderEvents events;
  TArchiveReader reader(events);
  reader.SetArchiveBytes(ziptest::BuildArchive({seven, Stored("plain.txt", Text("z")), nine}).bytes);
  Bytes out;
  // Only plain.txt is extracted; methods 7 and 9 each add one message and are skipped without
  // ending the run.
  EXPECT_EQ(reader.ExtractToStream(out, "*"), 1u);
  EXPECT_EQ(std::string(out.begin(), out.end()), "z");
  EXPECT_EQ(events.messages.size(), 2u);
}

TEST(ZipMembers, DecodersYieldBeforeEveryPieceButStoredMembersDoNot) {
  Bytes big(40000);
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 31 + (i >> 7));
  ziptest::MemberSpec deflated = Stored("d.bin", big);
  deflated.method = 8;
  // A deflate stream of stored blocks: 40000 bytes in blocks of 20000.
  deflated.data.clear();
  for (std::size_t at = 0; at < big.size(); at += 20000) {
    // Each block begins with the final-block bit and stored type (1 on the last block, 0 before),
    // then LEN 20000 as 20 4E and its ones' complement DF B1, as deflate stored blocks require.
    deflated.data.push_back(at + 20000 >= big.size() ? 1 : 0);
    for (std::uint8_t b : {0x20, 0x4E, 0xDF, 0xB1}) deflated.data.push_back(b);
    deflated.data.insert(deflated.data.end(), big.begin() + static_cast<std::ptrdiff_t>(at),
                         big.begin() + static_cast<std::ptrdiff_t>(at + 20000));
  }
  // The same 40000 bytes go in twice, once through the deflate decoder and once stored, so all
  // three yields come from the deflated member.
  const Bytes archive = ziptest::BuildArchive({deflated, Stored("s.bin", big)}).bytes;
  RecordingReaderEvents events;
  Bytes out;
  LoadArchiveMemberFromBytes(archive, "*", out, events);
  EXPECT_EQ(out.size(), 80000u);
  EXPECT_EQ(events.yields, 3);  // 40010 compressed bytes: pieces of 16000, 16000, 8010

  // A cancel during the decode stops it at the next piece.
  TArchiveReader reader(events);
  reader.SetArchiveBytes(archive);
  // events already holds 3 yields, so the cancel comes on this run's second yield, and no further
  // yield follows.
  events.onYield = [&] {
    if (events.yields == 5) reader.Cancel();
  };
  out.clear();
  try {
    reader.ExtractToStream(out, "*");
    FAIL() << "no error";
  } catch (const ArchiveError& error) {
    EXPECT_EQ(error.kind(), ArchiveErrorKind::UserCanceled);
  }
  EXPECT_EQ(events.yields, 5);
}

TEST(ZipReader, FilesAndPaths) {
  Bytes bytes{1};
  // A name in the temp folder that the test never creates, so opening it fails.
  const std::string missing = (std::filesystem::temp_directory_path() / "quillon-no-such-archive.zip").string();
  try {
    LoadArchiveMember(missing, "a", bytes);
    FAIL() << "no error";
  } catch (const ArchiveError& error) {
    EXPECT_EQ(error.kind(), ArchiveErrorKind::CannotOpen);
    EXPECT_EQ(std::string(error.what()), "Cannot open file " + missing);
  }
  // The one-byte buffer was cleared even though the file could not be opened.
  EXPECT_TRUE(bytes.empty());

  // A relative path is taken from the current directory.
  const ziptest::TempFile file(ThreeMemberArchive());
  const auto previous = std::filesystem::current_path();
  // The working directory is restored right after the load, so later tests see the original one.
  std::filesystem::current_path(std::filesystem::path(file.path()).parent_path());
  LoadArchiveMember(std::filesystem::path(file.path()).filename().string(), "c.txt", bytes);
  std::filesystem::current_path(previous);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "charlie");

  // The same path in other letters keeps the directory read before.
  TArchiveReader reader;
  // With KeepZipOpen, a name that differs only in case counts as the same archive and Count stays
  // 3; a different name starts over and, since that file does not exist, counts 0.
  reader.KeepZipOpen = true;
  reader.SetZipName(file.path());
  reader.Open();
  EXPECT_EQ(reader.Count(), 3u);
  std::string upper = file.path();
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  reader.SetZipName(upper);
  EXPECT_EQ(reader.Count(), 3u);
  reader.SetZipName(file.path() + ".other");
  EXPECT_EQ(reader.Count(), 0u);
}

TEST(ZipStreams, SeekOriginsAndMessages) {
  const ziptest::TempFile file(Text("0123456789"));
  TBufferedFileStream stream(file.path());
  char c = 0;
  EXPECT_EQ(stream.Seek(3, SeekOrigin::End), 7);  // from the end, either sign
  EXPECT_EQ(stream.Seek(-3, SeekOrigin::End), 7);
  ASSERT_EQ(stream.Read(&c, 1), 1u);
  EXPECT_EQ(c, '7');
  EXPECT_EQ(stream.Seek(-2, SeekOrigin::Current), 6);
  ASSERT_EQ(stream.Read(&c, 1), 1u);
  EXPECT_EQ(c, '6');
  // Seeking past the end returns the requested position, and a read there gives 0 bytes.
  EXPECT_EQ(stream.Seek(20, SeekOrigin::Begin), 20);
  EXPECT_EQ(stream.Read(&c, 1), 0u);
  try {
    stream.Seek(0, static_cast<SeekOrigin>(3));
    FAIL() << "no error";
  } catch (const ArchiveError& error) {
    EXPECT_STREQ(error.what(), "Invalid seek origin (3)");
  }
  // A negative position from the start throws.
  EXPECT_THROW(stream.Seek(-1, SeekOrigin::Begin), ArchiveError);
  EXPECT_EQ(StreamMessage(1), "Seek error");
  EXPECT_EQ(StreamMessage(7), "Cannot write to a resource stream");
  // A code outside the known ones gives an empty message.
  EXPECT_EQ(StreamMessage(8), "");
}

// --------------------------------------------------------- hostile archives

void Put32(Bytes& bytes, std::size_t at, std::uint32_t value) {
  // Overwrites four existing bytes with a little-endian 32-bit value, the byte order ZIP fields
  // use.
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Returns the reader's message, or an empty string when the load succeeds.
std::string ErrorOf(const Bytes& archive, const std::string& name) {
  try {
    LoadText(archive, name);
  } catch (const ArchiveError& error) {
    return error.what();
  }
  return "";
}

TEST(HostileArchives, OverlappingMembersAreRefused) {
  // The central record of a.txt is widened over the local header and data
  // of b.txt, the way one stream is shared by many records in a ZIP bomb.
  ziptest::ArchiveLayout layout =
      ziptest::BuildArchive({Stored("a.txt", Text("alpha")), Stored("b.txt", Text("bravo"))});
  Bytes& bytes = layout.bytes;
  // a.txt's data starts at 35 (a 30-byte header plus the 5-byte name), so centralOffset - 35 bytes
  // cover b.txt's header and data too.
  const std::uint32_t widened = layout.centralOffset - 30 - 5;  // from a's data to the central directory
  const Bytes aData(bytes.begin() + 35, bytes.begin() + 35 + widened);
  // The CRC and both sizes at bytes 16, 20 and 24 of a.txt's central record are rewritten so a.txt
  // alone decodes cleanly and the overlap is the only fault.
  Put32(bytes, layout.centralOffset + 16, ziptest::Crc(aData));
  Put32(bytes, layout.centralOffset + 20, widened);
  Put32(bytes, layout.centralOffset + 24, widened);
  EXPECT_EQ(ErrorOf(bytes, "*"), "Overlapping members in archive: it is refused");
  // Alone, each member decodes as its record says.
  EXPECT_EQ(LoadText(bytes, "b.txt"), "bravo");
  EXPECT_EQ(LoadText(bytes, "a.txt"), std::string(aData.begin(), aData.end()));
}

TEST(HostileArchives, DeclaredSizesNoDataCouldReachAreRefused) {
  // Five bytes of data declared as nearly 4 GB, for methods with different
  // bounds; each is refused before any room is made for it.
  for (const std::uint16_t method : {0, 1, 2, 6, 8}) {
    SCOPED_TRACE(method);
    ziptest::MemberSpec member = Stored("big.bin", Text("12345"));
    member.method = method;
    member.size = 0xFFFFFFF0u;
    EXPECT_EQ(ErrorOf(ziptest::BuildArchive({member}).bytes, "*"), "Damaged data in member big.bin");
  }
}

TEST(HostileArchives, ADirectoryCutShortKeepsItsEntriesAndSaysSo) {
  ziptest::ArchiveLayout layout =
      ziptest::BuildArchive({Stored("a.txt", Text("alpha")), Stored("b.txt", Text("bravo"))});
  // Bytes 8 and 10 of the end record are the entry counts for this disk and in total; only their
  // low bytes change, from 2 to 3.
  layout.bytes[layout.endOffset + 10] = 3;  // the end record announces a third entry
  layout.bytes[layout.endOffset + 8] = 3;
  const ziptest::TempFile file(layout.bytes);
  RecordingReaderEvents events;
  EXPECT_EQ(ListArchive(file.path(), events).size(), 2u);
  // The shortfall is reported once, as 2 found of 3 announced, and not as a message; both entries
  // still load.
  EXPECT_EQ(events.cutShort, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{2, 3}}));
  EXPECT_TRUE(events.messages.empty());
  EXPECT_EQ(LoadText(layout.bytes, "*"), "alphabravo");
}

TEST(HostileArchives, MalformedUtf8NamesAreReadAsCodePage437) {
  struct Case {
    const char* stored;
    const char* read;
  };
  const Case cases[] = {
      {"ok-\xC3\xA9.txt", "ok-\xC3\xA9.txt"},          // well-formed: as it is
      {"a\xC0\x8A.txt", "a\xE2\x94\x94\xC3\xA8.txt"},  // overlong line break: box corner, e grave
      {"b\xED\xA0\x80", "b\xCF\x86\xC3\xA1\xC3\x87"},  // a surrogate
      {"c\xF4\x90\x80\x80", "c\xE2\x8C\xA0\xC3\x89\xC3\x87\xC3\x87"},  // past U+10FFFF
  };
  for (const Case& c : cases) {
    ziptest::MemberSpec member = Stored(c.stored, Text("x"));
    // The flag marks the stored name as UTF-8, so the reader must judge whether the bytes really
    // form UTF-8.
    member.flags = kFlagUtf8Name;
    const ziptest::TempFile file(ziptest::BuildArchive({member}).bytes);
    const std::vector<TArchiveEntry> entries = ListArchive(file.path());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].FullName(), c.read) << c.stored;
  }
}

}  // namespace
}  // namespace archive
