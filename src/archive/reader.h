// Reader of ZIP archives: the directory, member selection by name pattern
// and decoding into memory (methods 0 stored, 1 shrunk, 2..5 reduced,
// 6 imploded, 8 deflated).
//
// The program uses it through LoadArchiveMember, which fills a buffer with
// the bytes of one named member:
//
//   std::vector<std::uint8_t> bytes;
//   archive::LoadArchiveMember(archivePath, "t3.bmp", bytes);
//
// Errors arrive as archive::ArchiveError carrying the text for the user.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/error.h"
#include "archive/stream.h"

namespace archive {

// How the reader reaches the user interface while it works. The default
// does nothing; the program connects its own to the platform layer.
class ReaderEvents {
 public:
  virtual ~ReaderEvents() = default;
  // Lets the user interface handle pending events (long decodes, scans).
  virtual void ProcessPendingEvents() {}
  // A message box with an OK button.
  virtual void ShowMessage(const std::string& /*caption*/, const std::string& /*text*/) {}
  // The busy pointer while a damaged archive is scanned.
  virtual void SetBusyCursor(bool /*busy*/) {}
  // The stored directory ended after `read` of the `declared` records it
  // announces; the entries read are kept.
  virtual void DirectoryCutShort(std::uint32_t /*read*/, std::uint32_t /*declared*/) {}
};

// Remembers everything the reader asked of the user interface.
class RecordingReaderEvents : public ReaderEvents {
 public:
  struct Message {
    std::string caption;
    std::string text;
  };
  void ProcessPendingEvents() override {
    ++yields;
    if (onYield) onYield();
  }
  void ShowMessage(const std::string& caption, const std::string& text) override { messages.push_back({caption, text}); }
  void SetBusyCursor(bool busy) override { cursorChanges.push_back(busy); }
  void DirectoryCutShort(std::uint32_t read, std::uint32_t declared) override { cutShort.push_back({read, declared}); }

  int yields = 0;
  std::function<void()> onYield;  // runs at each yield, e.g. to cancel
  std::vector<Message> messages;
  std::vector<bool> cursorChanges;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> cutShort;  // records read, records declared
};

// The events LoadArchiveMember uses unless given others. The program sets
// its own once at start-up; nullptr restores the silent default.
void SetDefaultReaderEvents(ReaderEvents* events);
ReaderEvents& DefaultReaderEvents();

inline constexpr std::uint16_t kFlagEncrypted = 1 << 0;
inline constexpr std::uint16_t kFlagLargeWindow = 1 << 1;  // implode: 8 KB dictionary
inline constexpr std::uint16_t kFlagLiteralTree = 1 << 2;  // implode: three trees
inline constexpr std::uint16_t kFlagDataDescriptor = 1 << 3;
inline constexpr std::uint16_t kFlagUtf8Name = 1 << 11;

// The end-of-central-directory record.
struct TArchiveEnd {
  std::uint16_t thisDisk = 0;
  std::uint16_t centralDirectoryDisk = 0;
  std::uint16_t entriesOnDisk = 0;
  std::uint32_t totalEntries = 0;  // a recovery scan may find more than 65535
  std::uint32_t centralDirectorySize = 0;
  std::uint32_t centralDirectoryOffset = 0;
  std::uint16_t commentLength = 0;
  std::int64_t commentPosition = 0;  // file size less the comment length
};

// One directory entry: the fields of its central record (or, after a
// recovery scan without a matching central record, of its local header).
struct TArchiveEntry {
  std::uint16_t versionMadeBy = 0;
  std::uint16_t versionNeeded = 0;
  std::uint16_t flags = 0;
  std::uint16_t method = 0;
  std::uint32_t dosDateTime = 0;
  std::uint32_t crc32 = 0;
  std::uint32_t compressedSize = 0;
  std::uint32_t uncompressedSize = 0;
  std::uint16_t diskNumberStart = 0;
  std::uint16_t internalAttributes = 0;
  std::uint32_t externalAttributes = 0;
  std::uint32_t localHeaderOffset = 0;
  // The name with "/" turned into "\", split after the last backslash; an
  // entry naming a folder has an empty file name.
  std::string directory;
  std::string fileName;
  // Where the entry's record was read: its central record, or its local
  // header when only a recovery scan found it.
  std::int64_t recordPosition = 0;
  bool selected = false;

  std::string FullName() const { return directory + fileName; }
};

// The directory in archive order: by disk number, then local-header offset.
class TEntryList {
 public:
  // Fails with "Duplicate Object index" when an entry with the same disk and
  // offset is present.
  void Insert(TArchiveEntry entry);
  TArchiveEntry* Find(std::uint16_t disk, std::uint32_t offset);
  std::size_t Count() const { return entries_.size(); }

  template <typename Visit>
  void ForEach(Visit visit) {
    for (auto& [key, entry] : entries_) visit(entry);
  }
  std::vector<TArchiveEntry> InOrder() const;

 private:
  std::map<std::pair<std::uint16_t, std::uint32_t>, TArchiveEntry> entries_;
};

// What the reader does when it finds no end record: fail with "Incomplete
// Zip File", as a volume of a multi-volume set would, or take the archive
// as damaged and rebuild the directory from the local headers.
enum class IncompleteZipMode { izAssumeMulti, izAssumeBad };

class TArchiveReader {
 public:
  explicit TArchiveReader(ReaderEvents& events = DefaultReaderEvents());
  ~TArchiveReader();
  TArchiveReader(const TArchiveReader&) = delete;
  TArchiveReader& operator=(const TArchiveReader&) = delete;

  // A path equal to the current one, letter case aside, changes nothing;
  // another drops the directory read before and closes the file.
  void SetZipName(const std::string& path);
  const std::string& ZipName() const { return zipName_; }
  // Reads the archive from memory instead of a file (the bytes are copied).
  void SetArchiveBytes(std::vector<std::uint8_t> bytes);

  // Settings.
  std::vector<std::string> FilesList;
  IncompleteZipMode incompleteZipMode = IncompleteZipMode::izAssumeMulti;
  bool DoAll = false;
  bool KeepZipOpen = false;
  bool DoProcessMessages = true;

  // Appends every member `name` selects to `out`, in archive order; returns
  // how many were extracted (members of an unknown method are skipped).
  // Refuses (FatalUnzip) selected members whose data overlap, and a member
  // whose declared size its compressed size could never decode to.
  std::size_t ExtractToStream(std::vector<std::uint8_t>& out, const std::string& name);
  // The same, handing the bytes to `sink` as they are decoded, so that no
  // more than about a megabyte of a member is held at once. A member that
  // fails its checks has been handed on in part when the error comes.
  std::size_t ExtractToSink(MemberSink& sink, const std::string& name);

  // Opens the archive and reads its directory if not held already.
  void Open();
  void Close();
  std::size_t Count() const { return entries_ ? entries_->Count() : 0; }
  std::vector<TArchiveEntry> Entries() const;
  const TArchiveEnd& EndRecord() const { return end_; }
  std::string ReadArchiveComment();
  void Cancel() { cancel_ = true; }

 private:
  struct ExtractionScope;

  std::unique_ptr<TArchiveStream> OpenStream() const;
  std::filesystem::file_time_type ModificationTime() const;
  void ReadDirectory();
  void ReadDirectoryRecords();
  bool FindEndRecord();
  void RecoverDirectory();
  bool ScanLocalHeaders();
  bool SkipToLocalSignature();
  bool AddScannedEntry();
  void ReadCentralRecords(std::uint32_t count, bool merge);
  std::optional<TArchiveEntry> ReadCentralRecord();
  bool Selects(const TArchiveEntry& entry) const;
  struct DecodedMember {
    std::uint64_t size;
    std::uint32_t crc;
  };
  std::size_t Extract(std::vector<std::uint8_t>& out, MemberSink* sink, const std::string& name);
  void RefuseOverlaps(const std::vector<TArchiveEntry*>& selected);
  bool ExtractEntry(TArchiveEntry& entry, std::vector<std::uint8_t>& out, MemberSink* sink);
  void SkipLocalHeader(const TArchiveEntry& entry);
  std::optional<DecodedMember> DecodeEntry(const TArchiveEntry& entry, std::vector<std::uint8_t>& out,
                                           MemberSink* sink);
  void YieldAndCheckCancel();

  ReaderEvents& events_;
  std::string zipName_;
  std::shared_ptr<const std::vector<std::uint8_t>> memoryArchive_;
  std::unique_ptr<TArchiveStream> stream_;
  TArchiveEnd end_;
  std::unique_ptr<TEntryList> entries_;
  std::filesystem::file_time_type directoryTime_{};
  bool cancel_ = false;
};

// True when the whole of `text` matches the whole of `pattern`, letters
// A-Z compared without case: "?" one character, "*" any run, "[...]" a set
// ("!" or "^" first negates it, "x-y" a range either way round). A set
// without its "]" or a range without its upper end matches nothing.
bool MatchWildcard(std::string_view pattern, std::string_view text);

// Replaces `buffer` with the bytes of every member whose file name matches
// `memberName` (see MatchWildcard; a name with a backslash is matched
// against folder and file name), in archive order; empty when none does.
// A relative archive path is taken from the current directory. On an error
// the buffer is left empty.
void LoadArchiveMember(const std::string& archivePath, const std::string& memberName, std::vector<std::uint8_t>& buffer,
                       ReaderEvents& events = DefaultReaderEvents());

// The same for an archive held in memory.
void LoadArchiveMemberFromBytes(const std::vector<std::uint8_t>& archive, const std::string& memberName,
                                std::vector<std::uint8_t>& buffer, ReaderEvents& events = DefaultReaderEvents());

// Hands the bytes of every member `memberName` selects to `sink` as they are
// decoded, as LoadArchiveMember selects them; returns how many members.
std::size_t WriteArchiveMember(const std::string& archivePath, const std::string& memberName, MemberSink& sink,
                               ReaderEvents& events = DefaultReaderEvents());

// The directory of an archive in archive order, read as LoadArchiveMember
// reads it.
std::vector<TArchiveEntry> ListArchive(const std::string& archivePath, ReaderEvents& events = DefaultReaderEvents());

}  // namespace archive
