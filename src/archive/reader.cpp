#include "archive/reader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>

#include "archive/crc32.h"
#include "archive/decoder_io.h"
#include "archive/decoders.h"
#include "archive/names.h"
#include "platform/text.h"

namespace archive {
namespace {

constexpr std::uint32_t kEndSignature = 0x06054B50;
constexpr std::uint32_t kCentralSignature = 0x02014B50;
constexpr std::uint32_t kLocalSignature = 0x04034B50;
constexpr std::size_t kEndRecordSize = 22;
constexpr std::size_t kCentralRecordSize = 46;
constexpr std::size_t kLocalHeaderSize = 30;
constexpr std::int64_t kEndSearchSpan = 65528;
constexpr std::size_t kScanYieldInterval = 10240;
constexpr std::size_t kDataDescriptorSize = 16;

ReaderEvents* defaultEvents = nullptr;

std::uint16_t Read16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::uint32_t Read32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

void SetName(TArchiveEntry& entry, std::string_view stored) {
  const std::string name = NormaliseMemberName(stored, (entry.flags & kFlagUtf8Name) != 0);
  const std::size_t split = name.rfind('\\');
  entry.directory = split == std::string::npos ? std::string() : name.substr(0, split + 1);
  entry.fileName = split == std::string::npos ? name : name.substr(split + 1);
}

[[noreturn]] void FailPrematureEnd() { throw ArchiveError(ArchiveErrorKind::FatalUnzip, kPrematureEndMessage); }

TArchiveEnd ParseEndRecord(const std::uint8_t* record, std::int64_t fileSize) {
  TArchiveEnd end;
  end.thisDisk = Read16(record + 4);
  end.centralDirectoryDisk = Read16(record + 6);
  end.entriesOnDisk = Read16(record + 8);
  end.totalEntries = Read16(record + 10);
  end.centralDirectorySize = Read32(record + 12);
  end.centralDirectoryOffset = Read32(record + 16);
  end.commentLength = Read16(record + 20);
  end.commentPosition = fileSize - end.commentLength;  // the comment runs to the end of the file
  return end;
}

// The fields a local header shares with the central record; a recovery scan
// has nothing better for a member whose central record is lost.
TArchiveEntry ParseLocalHeader(const std::uint8_t* header, std::int64_t position) {
  TArchiveEntry entry;
  entry.versionNeeded = Read16(header + 4);
  entry.flags = Read16(header + 6);
  entry.method = Read16(header + 8);
  entry.dosDateTime = Read32(header + 10);
  entry.crc32 = Read32(header + 14);
  entry.compressedSize = Read32(header + 18);
  entry.uncompressedSize = Read32(header + 22);
  entry.localHeaderOffset = static_cast<std::uint32_t>(position);
  entry.recordPosition = position;
  return entry;
}

// Hands a member's compressed data to a decoder, letting the user interface
// in before every piece.
class ArchivePieceSource final : public PieceSource {
 public:
  ArchivePieceSource(TArchiveStream& stream, std::uint64_t size, std::function<void()> beforePiece)
      : stream_(stream), remaining_(size), beforePiece_(std::move(beforePiece)) {}

  std::size_t NextPiece(std::uint8_t* buffer, std::size_t capacity) override {
    const std::size_t length = static_cast<std::size_t>(std::min<std::uint64_t>(capacity, remaining_));
    if (length == 0) return 0;
    beforePiece_();
    if (stream_.Read(buffer, length) != length) FailPrematureEnd();
    remaining_ -= length;
    return length;
  }
  std::uint64_t Remaining() const override { return remaining_; }

 private:
  TArchiveStream& stream_;
  std::uint64_t remaining_;
  std::function<void()> beforePiece_;
};

// The most bytes `compressedSize` bytes of a method can decode to, so that a
// declared size no data could reach is refused before anything is reserved.
// Stored data decodes to itself. A deflate match of 258 bytes takes two bits
// at the least (1032:1). A reduce match takes three symbols of one bit at the
// least for at most 385 bytes (129 bytes a bit, 1032:1). An implode match
// takes at least 9 bits for 65 bytes or 17 bits for 321 (19 bytes a bit,
// 152:1). A shrink code has at least 9 bits and its string at most 8193
// bytes. A little slack covers block headers and the last partial byte.
std::uint64_t MostOutput(std::uint16_t method, std::uint64_t compressedSize) {
  constexpr std::uint64_t kSlack = 1024;
  switch (method) {
    case 0: return compressedSize;
    case 1: return (compressedSize * 8 / 9 + 1) * 8193;
    case 6: return compressedSize * 152 + kSlack;
    default: return compressedSize * 1032 + kSlack;  // deflate (8) and reduce (2..5)
  }
}

// Hands decoded bytes on while keeping their count and CRC.
class CheckingSink final : public MemberSink {
 public:
  explicit CheckingSink(MemberSink& next) : next_(next) {}
  void Write(const std::uint8_t* data, std::size_t size) override {
    crc_ = UpdateCrc32(crc_, data, size);
    count_ += size;
    next_.Write(data, size);
  }
  std::uint32_t Crc() const { return ~crc_; }
  std::uint64_t Count() const { return count_; }

 private:
  MemberSink& next_;
  std::uint32_t crc_ = 0xFFFFFFFFu;
  std::uint64_t count_ = 0;
};

class BusyCursor {
 public:
  explicit BusyCursor(ReaderEvents& events) : events_(events) { events_.SetBusyCursor(true); }
  ~BusyCursor() { events_.SetBusyCursor(false); }

 private:
  ReaderEvents& events_;
};

}  // namespace

void SetDefaultReaderEvents(ReaderEvents* events) { defaultEvents = events; }

ReaderEvents& DefaultReaderEvents() {
  static ReaderEvents silent;
  return defaultEvents ? *defaultEvents : silent;
}

// ---------------------------------------------------------------- TEntryList

void TEntryList::Insert(TArchiveEntry entry) {
  const auto key = std::make_pair(entry.diskNumberStart, entry.localHeaderOffset);
  if (!entries_.emplace(key, std::move(entry)).second) {
    throw ArchiveError(ArchiveErrorKind::DuplicateIndex, "Duplicate Object index");
  }
}

TArchiveEntry* TEntryList::Find(std::uint16_t disk, std::uint32_t offset) {
  const auto found = entries_.find({disk, offset});
  return found == entries_.end() ? nullptr : &found->second;
}

std::vector<TArchiveEntry> TEntryList::InOrder() const {
  std::vector<TArchiveEntry> entries;
  entries.reserve(entries_.size());
  for (const auto& [key, entry] : entries_) entries.push_back(entry);
  return entries;
}

// ------------------------------------------------------------ TArchiveReader

TArchiveReader::TArchiveReader(ReaderEvents& events) : events_(events) {}
TArchiveReader::~TArchiveReader() = default;

void TArchiveReader::SetZipName(const std::string& path) {
  if (platform::EqualIgnoringAsciiCase(path, zipName_) && !memoryArchive_) return;
  zipName_ = path;
  memoryArchive_.reset();
  entries_.reset();
  end_ = TArchiveEnd{};
  Close();
}

void TArchiveReader::SetArchiveBytes(std::vector<std::uint8_t> bytes) {
  zipName_.clear();
  memoryArchive_ = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
  entries_.reset();
  end_ = TArchiveEnd{};
  Close();
}

std::unique_ptr<TArchiveStream> TArchiveReader::OpenStream() const {
  if (memoryArchive_) return std::make_unique<TMemoryArchiveStream>(memoryArchive_->data(), memoryArchive_->size());
  return std::make_unique<TBufferedFileStream>(zipName_);
}

std::filesystem::file_time_type TArchiveReader::ModificationTime() const {
  if (memoryArchive_) return {};
  std::error_code error;
  const auto time = std::filesystem::last_write_time(zipName_, error);
  return error ? std::filesystem::file_time_type{} : time;
}

void TArchiveReader::Open() {
  if (!stream_) stream_ = OpenStream();
  if (entries_ && ModificationTime() == directoryTime_) return;
  ReadDirectory();
}

void TArchiveReader::Close() { stream_.reset(); }

std::vector<TArchiveEntry> TArchiveReader::Entries() const {
  return entries_ ? entries_->InOrder() : std::vector<TArchiveEntry>{};
}

std::string TArchiveReader::ReadArchiveComment() {
  Open();
  std::string comment(end_.commentLength, '\0');
  stream_->Seek(end_.commentPosition, SeekOrigin::Begin);
  comment.resize(stream_->Read(comment.data(), comment.size()));
  if (!KeepZipOpen) Close();
  return comment;
}

void TArchiveReader::YieldAndCheckCancel() {
  if (!DoProcessMessages) return;
  events_.ProcessPendingEvents();
  if (cancel_) {
    cancel_ = false;
    throw ArchiveError(ArchiveErrorKind::UserCanceled, kUserAbortedMessage);
  }
}

void TArchiveReader::ReadDirectory() {
  directoryTime_ = ModificationTime();
  entries_.reset();
  try {
    ReadDirectoryRecords();
  } catch (...) {
    entries_.reset();  // a directory read halfway is no directory
    throw;
  }
}

void TArchiveReader::ReadDirectoryRecords() {
  if (!FindEndRecord()) {
    if (incompleteZipMode == IncompleteZipMode::izAssumeMulti) {
      throw ArchiveError(ArchiveErrorKind::IncompleteZip, "Incomplete Zip File");
    }
    RecoverDirectory();
    return;
  }
  // One volume of a multi-volume set: the members on the other volumes
  // are out of reach, and this reader reads single files only.
  if (end_.thisDisk != 0) throw ArchiveError(ArchiveErrorKind::IncompleteZip, "Incomplete Zip File");
  stream_->Seek(end_.centralDirectoryOffset, SeekOrigin::Begin);
  std::array<std::uint8_t, 4> signature{};
  if (stream_->Read(signature.data(), 4) == 4 && Read32(signature.data()) == kCentralSignature) {
    stream_->Seek(-4, SeekOrigin::Current);
    entries_ = std::make_unique<TEntryList>();
    ReadCentralRecords(end_.totalEntries, false);
  } else {
    RecoverDirectory();
  }
}

// The end record nearest the end of the file is taken, except that a record
// whose comment length reaches exactly to the end of the file wins over
// one that does not: an archive comment may hold the signature itself.
bool TArchiveReader::FindEndRecord() {
  const std::int64_t size = stream_->Size();
  if (size < static_cast<std::int64_t>(kEndRecordSize)) return false;
  const std::int64_t span = std::min(size, kEndSearchSpan);
  std::vector<std::uint8_t> tail(static_cast<std::size_t>(span));
  stream_->Seek(span, SeekOrigin::End);
  if (stream_->Read(tail.data(), tail.size()) != tail.size()) return false;
  std::optional<std::size_t> chosen;
  for (std::size_t i = tail.size() - kEndRecordSize + 1; i-- > 0;) {
    if (tail[i] != 0x50 || Read32(&tail[i]) != kEndSignature) continue;
    if (!chosen) chosen = i;
    if (i + kEndRecordSize + Read16(&tail[i + 20]) == tail.size()) {
      chosen = i;
      break;
    }
  }
  if (!chosen) return false;
  end_ = ParseEndRecord(&tail[*chosen], size);
  return true;
}

// The stored directory cannot be found: rebuild it from the local headers,
// then take what central records follow them.
void TArchiveReader::RecoverDirectory() {
  BusyCursor busy(events_);
  entries_ = std::make_unique<TEntryList>();
  if (!ScanLocalHeaders()) return;
  ReadCentralRecords(end_.totalEntries, true);
}

bool TArchiveReader::SkipToLocalSignature() {
  stream_->Seek(0, SeekOrigin::Begin);
  static constexpr std::array<std::uint8_t, 4> kSignature{0x50, 0x4B, 0x03, 0x04};
  std::size_t matched = 0;
  std::size_t skipped = 0;
  std::uint8_t byte = 0;
  while (matched < kSignature.size()) {
    if (stream_->Read(&byte, 1) != 1) return false;
    if (matched == 0 && byte != kSignature[0]) {
      if (++skipped % kScanYieldInterval == 0) YieldAndCheckCancel();
      continue;
    }
    if (byte == kSignature[matched]) {
      ++matched;
    } else {
      matched = byte == kSignature[0] ? 1 : 0;
    }
  }
  stream_->Seek(-4, SeekOrigin::Current);
  return true;
}

bool TArchiveReader::ScanLocalHeaders() {
  if (!SkipToLocalSignature()) return false;
  std::uint32_t found = 0;
  while (AddScannedEntry()) ++found;
  end_.thisDisk = 0;
  end_.centralDirectoryOffset = static_cast<std::uint32_t>(std::min<std::int64_t>(stream_->Position(), 0xFFFFFFFF));
  end_.totalEntries = found;
  return true;
}

// Adds the entry of the local header at the current position and skips its
// data. A header that cannot be read completely ends the scan: false, with
// the position back at its start.
bool TArchiveReader::AddScannedEntry() {
  const std::int64_t position = stream_->Position();
  std::array<std::uint8_t, kLocalHeaderSize> header{};
  std::string name;
  bool complete = stream_->Read(header.data(), header.size()) == header.size() && Read32(header.data()) == kLocalSignature;
  if (complete) {
    name.resize(Read16(&header[26]));
    complete = stream_->Read(name.data(), name.size()) == name.size();
  }
  if (!complete || position > 0xFFFFFFFF) {
    stream_->Seek(position, SeekOrigin::Begin);
    return false;
  }
  TArchiveEntry entry = ParseLocalHeader(header.data(), position);
  SetName(entry, name);
  const std::int64_t skip = std::int64_t{Read16(&header[28])} + entry.compressedSize +
                            ((entry.flags & kFlagDataDescriptor) ? kDataDescriptorSize : 0);
  entries_->Insert(std::move(entry));
  stream_->Seek(skip, SeekOrigin::Current);
  return true;
}

// A record that cannot be read ends the directory: the entries read so far
// stand, and the position returns to the record's start.
void TArchiveReader::ReadCentralRecords(std::uint32_t count, bool merge) {
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::int64_t position = stream_->Position();
    std::optional<TArchiveEntry> entry = ReadCentralRecord();
    if (!entry) {
      stream_->Seek(position, SeekOrigin::Begin);
      // A rebuilt directory counts what the scan found; only a stored one
      // that ends before the records it declares is cut short.
      if (!merge) events_.DirectoryCutShort(i, count);
      return;
    }
    entry->recordPosition = position;
    if (!merge) {
      entries_->Insert(std::move(*entry));
    } else if (TArchiveEntry* known = entries_->Find(entry->diskNumberStart, entry->localHeaderOffset)) {
      *known = std::move(*entry);
    }
  }
}

std::optional<TArchiveEntry> TArchiveReader::ReadCentralRecord() {
  std::array<std::uint8_t, kCentralRecordSize> record{};
  if (stream_->Read(record.data(), record.size()) != record.size() || Read32(record.data()) != kCentralSignature) {
    return std::nullopt;
  }
  std::string name(Read16(&record[28]), '\0');
  if (stream_->Read(name.data(), name.size()) != name.size()) return std::nullopt;
  TArchiveEntry entry;
  entry.versionMadeBy = Read16(&record[4]);
  entry.versionNeeded = Read16(&record[6]);
  entry.flags = Read16(&record[8]);
  entry.method = Read16(&record[10]);
  entry.dosDateTime = Read32(&record[12]);
  entry.crc32 = Read32(&record[16]);
  entry.compressedSize = Read32(&record[20]);
  entry.uncompressedSize = Read32(&record[24]);
  entry.diskNumberStart = Read16(&record[34]);
  entry.internalAttributes = Read16(&record[36]);
  entry.externalAttributes = Read32(&record[38]);
  entry.localHeaderOffset = Read32(&record[42]);
  SetName(entry, name);
  stream_->Seek(std::int64_t{Read16(&record[30])} + Read16(&record[32]), SeekOrigin::Current);
  return entry;
}

// ---------------------------------------------------------------- Extraction

// Clears the selection and closes the file however an extraction ends.
struct TArchiveReader::ExtractionScope {
  TArchiveReader& reader;
  ~ExtractionScope() {
    if (reader.entries_) reader.entries_->ForEach([](TArchiveEntry& entry) { entry.selected = false; });
    if (!reader.KeepZipOpen) reader.Close();
  }
};

std::size_t TArchiveReader::ExtractToStream(std::vector<std::uint8_t>& out, const std::string& name) {
  return Extract(out, nullptr, name);
}

std::size_t TArchiveReader::ExtractToSink(MemberSink& sink, const std::string& name) {
  std::vector<std::uint8_t> window;
  return Extract(window, &sink, name);
}

std::size_t TArchiveReader::Extract(std::vector<std::uint8_t>& out, MemberSink* sink, const std::string& name) {
  cancel_ = false;
  ExtractionScope scope{*this};
  Open();
  FilesList = {name};
  std::vector<TArchiveEntry*> selected;
  entries_->ForEach([&](TArchiveEntry& entry) {
    entry.selected = Selects(entry);
    if (entry.selected) selected.push_back(&entry);
  });
  RefuseOverlaps(selected);
  std::size_t extracted = 0;
  for (TArchiveEntry* entry : selected) {
    if (ExtractEntry(*entry, out, sink)) ++extracted;
  }
  return extracted;
}

// Members whose data share bytes would let a small archive decode the same
// data again and again (hundreds of records pointing into one stream): the
// archive is refused before anything is decoded. A member spans its local
// header and its compressed data.
void TArchiveReader::RefuseOverlaps(const std::vector<TArchiveEntry*>& selected) {
  if (selected.size() < 2) return;
  std::vector<std::pair<std::uint64_t, std::uint64_t>> spans;
  spans.reserve(selected.size());
  for (const TArchiveEntry* entry : selected) {
    if (entry->flags & kFlagEncrypted) continue;  // refused on its own
    SkipLocalHeader(*entry);
    const auto dataStart = static_cast<std::uint64_t>(stream_->Position());
    spans.emplace_back(entry->localHeaderOffset, dataStart + entry->compressedSize);
  }
  std::sort(spans.begin(), spans.end());
  for (std::size_t i = 1; i < spans.size(); ++i) {
    if (spans[i].first < spans[i - 1].second) {
      throw ArchiveError(ArchiveErrorKind::FatalUnzip, "Overlapping members in archive: it is refused");
    }
  }
}

bool TArchiveReader::Selects(const TArchiveEntry& entry) const {
  if (entry.fileName.empty()) return false;
  if (DoAll) return true;
  for (const std::string& listed : FilesList) {
    std::string pattern = listed;
    std::replace(pattern.begin(), pattern.end(), '/', '\\');
    const bool withFolder = pattern.find('\\') != std::string::npos;
    if (MatchWildcard(pattern, withFolder ? entry.FullName() : entry.fileName)) return true;
  }
  return false;
}

// Returns false for a member skipped with a message; throws on data that
// is missing, damaged or fails its CRC check.
bool TArchiveReader::ExtractEntry(TArchiveEntry& entry, std::vector<std::uint8_t>& out, MemberSink* sink) {
  SkipLocalHeader(entry);
  const std::string name = entry.FullName();
  if (entry.flags & kFlagEncrypted) {
    throw ArchiveError(ArchiveErrorKind::FatalUnzip, "Cannot read encrypted member " + name);
  }
  const std::size_t start = out.size();
  const std::optional<DecodedMember> decoded = DecodeEntry(entry, out, sink);
  if (!decoded) return false;
  if (decoded->size != entry.uncompressedSize) {
    out.resize(start);
    throw ArchiveError(ArchiveErrorKind::FatalUnzip, "Damaged data in member " + name);
  }
  if (decoded->crc != entry.crc32) {
    out.resize(start);
    throw ArchiveError(ArchiveErrorKind::FatalUnzip, "CRC error in member " + name);
  }
  return true;
}

// Leaves the stream at the member's data. Only the local header's name and
// extra lengths are used: the central record is trusted for the rest.
void TArchiveReader::SkipLocalHeader(const TArchiveEntry& entry) {
  stream_->Seek(entry.localHeaderOffset, SeekOrigin::Begin);
  std::array<std::uint8_t, kLocalHeaderSize> header{};
  if (stream_->Read(header.data(), header.size()) != header.size()) FailPrematureEnd();
  stream_->Seek(std::int64_t{Read16(&header[26])} + Read16(&header[28]), SeekOrigin::Current);
}

// Appends the decoded member to `out`. A member of an unknown method, or one
// whose decoder runs out of memory, adds nothing: the user is told and the
// extraction goes on with the next member (false).
std::optional<TArchiveReader::DecodedMember> TArchiveReader::DecodeEntry(const TArchiveEntry& entry,
                                                                          std::vector<std::uint8_t>& out,
                                                                          MemberSink* sink) {
  const MethodDecoder* decoder = FindMethodDecoder(entry.method);
  if (!decoder) {
    events_.ShowMessage("Zip Error", "Unknown Compression Method");
    return std::nullopt;
  }
  if (entry.uncompressedSize > MostOutput(entry.method, entry.compressedSize)) {
    // No data of that size could decode to the declared size.
    throw ArchiveError(ArchiveErrorKind::FatalUnzip, "Damaged data in member " + entry.FullName());
  }
  const std::size_t start = out.size();
  std::optional<CheckingSink> checking;
  if (sink) checking.emplace(*sink);
  try {
    ArchivePieceSource source(*stream_, entry.compressedSize, [this, decoder] {
      if (decoder->yieldsBeforePieces) YieldAndCheckCancel();
    });
    BitInput input(source);
    MemberOutput output(out, entry.uncompressedSize, checking ? &*checking : nullptr);
    decoder->decode(input, output, entry.flags);
    output.Finish();
  } catch (const DamagedDataError&) {
    out.resize(start);
    throw ArchiveError(ArchiveErrorKind::FatalUnzip, "Damaged data in member " + entry.FullName());
  } catch (const std::bad_alloc&) {
    out.resize(start);
    out.shrink_to_fit();  // gives back what the decoder had grown
    events_.ShowMessage("Error", std::string("*** ") + decoder->name + " out of memory ***");
    return std::nullopt;
  }
  if (checking) return DecodedMember{checking->Count(), checking->Crc()};
  return DecodedMember{out.size() - start, Crc32(out.data() + start, out.size() - start)};
}

// ------------------------------------------------------------- Entry points

namespace {

// Both loaders: a fresh reader, pointed at its archive by `pointAtArchive`,
// extracts into a stream of its own, so that the caller's buffer stays empty
// when an error passes through.
void LoadMember(const std::function<void(TArchiveReader&)>& pointAtArchive, const std::string& memberName,
                std::vector<std::uint8_t>& buffer, ReaderEvents& events) {
  buffer.clear();
  TArchiveReader reader(events);
  reader.incompleteZipMode = IncompleteZipMode::izAssumeBad;
  pointAtArchive(reader);
  std::vector<std::uint8_t> extracted;
  reader.ExtractToStream(extracted, memberName);
  buffer = std::move(extracted);
}

}  // namespace

void LoadArchiveMember(const std::string& archivePath, const std::string& memberName, std::vector<std::uint8_t>& buffer,
                       ReaderEvents& events) {
  LoadMember(
      [&archivePath](TArchiveReader& reader) {
        std::error_code error;
        const std::filesystem::path absolute = std::filesystem::absolute(archivePath, error);
        reader.SetZipName(error ? archivePath : absolute.string());
      },
      memberName, buffer, events);
}

void LoadArchiveMemberFromBytes(const std::vector<std::uint8_t>& archive, const std::string& memberName,
                                std::vector<std::uint8_t>& buffer, ReaderEvents& events) {
  LoadMember([&archive](TArchiveReader& reader) { reader.SetArchiveBytes(archive); }, memberName, buffer, events);
}

std::size_t WriteArchiveMember(const std::string& archivePath, const std::string& memberName, MemberSink& sink,
                               ReaderEvents& events) {
  TArchiveReader reader(events);
  reader.incompleteZipMode = IncompleteZipMode::izAssumeBad;
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(archivePath, error);
  reader.SetZipName(error ? archivePath : absolute.string());
  return reader.ExtractToSink(sink, memberName);
}

std::vector<TArchiveEntry> ListArchive(const std::string& archivePath, ReaderEvents& events) {
  TArchiveReader reader(events);
  reader.incompleteZipMode = IncompleteZipMode::izAssumeBad;
  reader.SetZipName(std::filesystem::absolute(archivePath).string());
  reader.Open();
  std::vector<TArchiveEntry> entries = reader.Entries();
  reader.Close();
  return entries;
}

}  // namespace archive
