/*
 * Turns one named part of an archive into a stream of handler events, and refuses input that grows
 * too large, nests too deep or is malformed. The constructor indexes the entries by normalised
 * name. Package::parse looks a part up there, inflates it chunk by chunk into expat's own buffer,
 * and the static callbacks pass each event through a shared ParseState to the handler. Failures
 * inside callbacks are only recorded there and raised once expat has returned. Relationship lists
 * are read by the same route, with a handler that resolves their targets to names the index
 * understands.
 */
#include "import/package.h"

#include <expat.h>

#include <cstring>
#include <exception>

#include "data/text.h"

namespace hk {

namespace {

constexpr std::string_view kMainTransitional = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr std::string_view kMainStrict = "http://purl.oclc.org/ooxml/spreadsheetml/main";
constexpr std::string_view kRelTransitional = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr std::string_view kRelStrict = "http://purl.oclc.org/ooxml/officeDocument/relationships";
constexpr std::string_view kPackageRel = "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr std::string_view kOdfPrefix = "urn:oasis:names:tc:opendocument:xmlns:";
constexpr std::string_view kOdfOffice = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr std::string_view kOdfTable = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
constexpr std::string_view kOdfText = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
constexpr std::string_view kOdfManifest = "urn:oasis:names:tc:opendocument:xmlns:manifest:1.0";
constexpr std::string_view kCalcExt = "urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0";

// expat joins a namespaced name as "URI local" (a blank cannot occur in a URI).
constexpr char kNsSeparator = ' ';

// An unknown URI becomes Ns::Other, not Ns::None, so a foreign namespaced name cannot pass for an
// unprefixed one. kCalcExt does not begin with kOdfPrefix and is therefore tested outside the
// first branch.
Ns nsOf(std::string_view uri) {
  // An .ods names nearly everything in a handful of OpenDocument namespaces: one prefix first.
  if (uri.starts_with(kOdfPrefix)) {
    if (uri == kOdfTable) return Ns::OdfTable;
    if (uri == kOdfOffice) return Ns::OdfOffice;
    if (uri == kOdfText) return Ns::OdfText;
    if (uri == kOdfManifest) return Ns::OdfManifest;
    return Ns::Other;
  }
  if (uri == kMainTransitional || uri == kMainStrict) return Ns::Main;
  if (uri == kRelTransitional || uri == kRelStrict) return Ns::Relationships;
  if (uri == kPackageRel) return Ns::PackageRelationships;
  if (uri == kCalcExt) return Ns::CalcExt;
  return Ns::Other;
}

}  // namespace

// The local name is a view into raw, not a copy, so it lasts only as long as expat's string: a
// handler that needs it after its callback must copy it. For example, kOdfTable followed by a
// blank and "table-cell" gives {OdfTable, "table-cell"}, while a plain "Id" gives {None, "Id"}.
XmlName splitXmlName(const char* raw) {
  // Nearly every name is in the transitional main namespace: recognise it without measuring the
  // whole name first (strncmp stops at the end of a shorter one).
  if (std::strncmp(raw, kMainTransitional.data(), kMainTransitional.size()) == 0 &&
      raw[kMainTransitional.size()] == kNsSeparator)
    return {Ns::Main, std::string_view(raw + kMainTransitional.size() + 1)};
  std::string_view s(raw);
  const auto blank = s.find(kNsSeparator);
  if (blank == std::string_view::npos) return {Ns::None, s};
  return {nsOf(s.substr(0, blank)), s.substr(blank + 1)};
}

namespace {

// Lives for one parse call and is the user data of every callback. The callbacks set the flags,
// and the loop in Package::parse reads them after each chunk.
struct ParseState {
  XML_Parser parser = nullptr;
  XmlHandler* handler = nullptr;
  int depth = 0;
  bool doctype = false;
  bool tooDeep = false;
  bool stopped = false;
  bool progressed = false;   // expat reported something during the current chunk
  std::exception_ptr error;  // a handler's failure, rethrown once expat has returned
};

// XML_FALSE makes the stop final rather than a pause to resume from. Expat then reports the chunk
// as an error even when the handler simply had enough, which is why parse looks at its own flags
// before the status.
void stopParser(ParseState& st) {
  if (!st.stopped) XML_StopParser(st.parser, XML_FALSE);
  st.stopped = true;
}

// Exceptions must not unwind through expat's C frames: keep them until the parse call returns.
template <typename F>
void guarded(ParseState& st, F&& f) {
  if (st.stopped) return;  // expat may deliver a last event after a stop
  try {
    f();
  } catch (...) {
    st.error = std::current_exception();
  }
  // Tested after every event, so a handler that sets stopRequested gets no further calls, even for
  // events in the chunk already handed to expat.
  if (st.error || st.handler->stopRequested) stopParser(st);
}

void XMLCALL onStart(void* user, const XML_Char* name, const XML_Char** atts) {
  auto& st = *static_cast<ParseState*>(user);
  st.progressed = true;
  if (st.stopped) return;
  // The root counts as depth 1, so 256 nested elements pass and the 257th stops the parse before
  // the handler sees it.
  if (++st.depth > kMaxDepth) {
    st.tooDeep = true;
    stopParser(st);
    return;
  }
  guarded(st, [&] { st.handler->start(splitXmlName(name), XmlAttributes(atts)); });
}

void XMLCALL onEnd(void* user, const XML_Char* name) {
  auto& st = *static_cast<ParseState*>(user);
  st.progressed = true;
  --st.depth;
  guarded(st, [&] { st.handler->end(splitXmlName(name)); });
}

// Expat may split one run of text over several calls, for instance at a chunk boundary or an
// entity, so handlers must join the pieces themselves. The text is not null-terminated; len gives
// its end.
void XMLCALL onText(void* user, const XML_Char* s, int len) {
  auto& st = *static_cast<ParseState*>(user);
  st.progressed = true;
  guarded(st, [&] { st.handler->text(std::string_view(s, static_cast<std::size_t>(len))); });
}

// Comments and processing instructions mean nothing to the reader; they only show progress.
void XMLCALL onComment(void* user, const XML_Char*) { static_cast<ParseState*>(user)->progressed = true; }
void XMLCALL onInstruction(void* user, const XML_Char*, const XML_Char*) {
  static_cast<ParseState*>(user)->progressed = true;
}

void XMLCALL onDoctype(void* user, const XML_Char*, const XML_Char*, const XML_Char*, int) {
  auto& st = *static_cast<ParseState*>(user);
  st.doctype = true;
  // The event comes before the internal subset is read, so stopping here means no entity declared
  // in it is ever expanded.
  stopParser(st);
}

// What expat found wrong, in the words of the message (expat's own texts are English).
std::string_view xmlErrorText(XML_Error code) {
  switch (code) {
    case XML_ERROR_NO_MEMORY: return "メモリーが足りません";
    case XML_ERROR_NO_ELEMENTS: return "要素が一つもありません";
    case XML_ERROR_INVALID_TOKEN: return "XML に使えない文字か記号があります";
    case XML_ERROR_UNCLOSED_TOKEN:
    case XML_ERROR_PARTIAL_CHAR: return "途中で終わっています";
    case XML_ERROR_TAG_MISMATCH: return "開始タグと終了タグが対応していません";
    case XML_ERROR_DUPLICATE_ATTRIBUTE: return "同じ属性が二つあります";
    case XML_ERROR_JUNK_AFTER_DOC_ELEMENT: return "文書の終わりの後にも続きがあります";
    case XML_ERROR_UNDEFINED_ENTITY:
    case XML_ERROR_PARAM_ENTITY_REF:
    case XML_ERROR_RECURSIVE_ENTITY_REF:
    case XML_ERROR_ASYNC_ENTITY:
    case XML_ERROR_BINARY_ENTITY_REF:
    case XML_ERROR_ATTRIBUTE_EXTERNAL_ENTITY_REF: return "読めない実体参照（& で始まる名前）があります";
    case XML_ERROR_BAD_CHAR_REF: return "文字参照（&#…;）が正しくありません";
    case XML_ERROR_MISPLACED_XML_PI:
    case XML_ERROR_XML_DECL:
    case XML_ERROR_TEXT_DECL: return "XML 宣言（<?xml …?>）が正しくありません";
    case XML_ERROR_UNKNOWN_ENCODING: return "読めない文字コードが指定されています";
    case XML_ERROR_INCORRECT_ENCODING: return "文字コードの指定と中身が合っていません";
    case XML_ERROR_UNCLOSED_CDATA_SECTION: return "CDATA セクションが閉じていません";
    case XML_ERROR_UNBOUND_PREFIX: return "宣言されていない名前空間の接頭辞があります";
    case XML_ERROR_UNDECLARING_PREFIX:
    case XML_ERROR_RESERVED_PREFIX_XML:
    case XML_ERROR_RESERVED_PREFIX_XMLNS:
    case XML_ERROR_RESERVED_NAMESPACE_URI: return "名前空間の宣言が正しくありません";
    default: return "書き方が正しくありません";
  }
}

// Frees the parser on every way out of parse, including the refusals and the rethrown handler
// failure. XML_ParserFree accepts null, so a failed creation needs no special case.
struct ParserOwner {
  XML_Parser p;
  ~ParserOwner() { XML_ParserFree(p); }
};

// Collects into the caller's vector and holds the source name as a view; both must outlive the
// parse. Its refusals are thrown inside a callback and reach the caller through ParseState::error.
class RelationshipsHandler final : public XmlHandler {
public:
  RelationshipsHandler(const Package& package, std::string_view source, std::vector<Relationship>& out)
      : package_(package), source_(source), out_(out) {}
  void start(const XmlName& name, const XmlAttributes& atts) override {
    if (!name.is(Ns::PackageRelationships, "Relationship")) return;
    // What is kept is bounded, not only what is read: a part within its byte budget could
    // otherwise hold a million relationships.
    if (out_.size() >= kMaxRelationships) package_.tooLarge("部品どうしの関係が多すぎます");
    const auto mode = atts.get(Ns::None, "TargetMode");
    if (mode && *mode == "External") return;
    const auto id = atts.get(Ns::None, "Id");
    const auto type = atts.get(Ns::None, "Type");
    const auto target = atts.get(Ns::None, "Target");
    // An entry lacking one of the three attributes is skipped, not refused. An attribute that is
    // present but empty still counts as present.
    if (!id || !type || !target) return;
    Relationship r;
    r.id = *id;
    // Transitional and Strict type URIs differ in their front part, so keeping only the last
    // segment lets callers compare one short word for both.
    const auto slash = type->rfind('/');
    r.type = slash == std::string_view::npos ? *type : type->substr(slash + 1);
    r.target = resolveTarget(source_, *target);
    kept_ += r.id.size() + r.type.size() + r.target.size();
    if (kept_ > kMaxRelationshipBytes) package_.tooLarge("部品どうしの関係が多すぎます");
    out_.push_back(std::move(r));
  }
  void end(const XmlName&) override {}

private:
  const Package& package_;
  std::size_t kept_ = 0;
  std::string_view source_;
  std::vector<Relationship>& out_;
};

}  // namespace

std::optional<std::string_view> XmlAttributes::get(Ns ns, std::string_view local) const {
  for (const char** a = atts_; a && *a; a += 2) {
    // A namespaced name contains the separator blank, so comparing the raw string with a plain
    // local name cannot match a prefixed attribute, and no splitting is needed.
    if (ns == Ns::None) {  // an unprefixed attribute's name is its local name
      if (local == a[0]) return std::string_view(a[1]);
      continue;
    }
    const XmlName n = splitXmlName(a[0]);
    if (n.ns == ns && n.local == local) return std::string_view(a[1]);
  }
  return std::nullopt;
}

// Rebuilds the name from its segments in lower case, so equal parts get equal index keys:
// "/xl//A/../Book.xml" gives "xl/book.xml". A ".." at the root is dropped rather than climbing
// out. Normalising a result again leaves it unchanged, so callers may pass either form.
std::string normalisePartName(std::string_view name) {
  std::vector<std::string> segments;
  std::string current;
  auto flush = [&] {
    if (current == "..") {
      if (!segments.empty()) segments.pop_back();
    } else if (!current.empty() && current != ".") {
      segments.push_back(current);
    }
    current.clear();
  };
  for (char c : name) {
    if (c == '/' || c == '\\') flush();
    else current.push_back(asciiLower(c));
  }
  // The last segment has no slash after it; without this call the file name itself would be lost.
  flush();
  std::string out;
  for (const auto& s : segments) {
    if (!out.empty()) out.push_back('/');
    out += s;
  }
  return out;
}

// From "xl/workbook.xml", the target "worksheets/sheet1.xml" gives "xl/worksheets/sheet1.xml" and
// "../docProps/app.xml" gives "docprops/app.xml". An empty source, the package itself, resolves
// against the root.
std::string resolveTarget(std::string_view sourcePart, std::string_view target) {
  if (!target.empty() && (target.front() == '/' || target.front() == '\\')) return normalisePartName(target);
  std::string base(sourcePart);
  const auto slash = base.find_last_of("/\\");
  base = slash == std::string::npos ? std::string() : base.substr(0, slash + 1);
  return normalisePartName(base + std::string(target));
}

Package::Package(Archive& archive, PackageForm form) : archive_(&archive), form_(form) {
  for (std::size_t i = 0; i < archive_->entryCount(); ++i) {
    const std::string& raw = archive_->entry(i).name;
    // Normalising would strip the closing slash and index the folder "xl/" as if it were a part
    // called "xl".
    if (!raw.empty() && (raw.back() == '/' || raw.back() == '\\')) continue;  // a folder entry
    std::string name = normalisePartName(raw);
    if (name.empty()) continue;
    // Names that differ only in case or slash direction also collide here, so a lookup never has
    // to choose between two entries.
    if (!index_.emplace(name, i).second) damaged("同じ名前の部品が二つあります（" + quotedText(name) + "）");
  }
}

bool Package::has(std::string_view partName) const {
  return index_.count(normalisePartName(partName)) != 0;
}

std::string Package::subject(std::string_view normalisedName) const {
  if (form_ == PackageForm::Flat) return "ファイル";
  return "部品 " + quotedText(normalisedName) + " ";
}

void Package::damaged(std::string_view why) const { refuseBook(bookName(), FailureReason::Damaged, why); }

void Package::tooLarge(std::string_view why) const { refuseBook(bookName(), FailureReason::TooLarge, why); }

// The handler's stopRequested is not reset here, so a handler that has stopped one parse needs it
// cleared before another. total_ carries on across calls: the overall budget covers all parts read
// through this package.
void Package::parse(std::string_view partName, XmlHandler& handler) {
  const std::string name = normalisePartName(partName);
  const std::string shown = subject(name);
  const auto found = index_.find(name);
  if (found == index_.end()) damaged(shown + "がありません");
  const ArchiveEntry& entry = archive_->entry(found->second);
  if (entry.compression == EntryCompression::Other) unsupportedCompression(bookName(), name);
  // Dividing instead of multiplying the stored size avoids overflow. With 10000 bytes stored,
  // 2000199 inflated bytes still pass, since the quotient is 10000, and 2000200 are refused. Parts
  // up to 1 MiB are exempt whatever their ratio.
  auto outOfProportion = [&](std::uint64_t inflated) {
    return inflated > kRatioCheckFrom && inflated / kMaxRatio > entry.storedSize;
  };
  if (outOfProportion(entry.size)) tooLarge(shown + "の圧縮率が異常です");

  auto stream = archive_->open(found->second);
  ParserOwner owner{XML_ParserCreateNS(nullptr, kNsSeparator)};
  if (!owner.p) tooLarge("メモリーが足りません");
  ParseState st;
  st.parser = owner.p;
  st.handler = &handler;
  XML_SetUserData(owner.p, &st);
  XML_SetElementHandler(owner.p, onStart, onEnd);
  XML_SetCharacterDataHandler(owner.p, onText);
  XML_SetStartDoctypeDeclHandler(owner.p, onDoctype);
  XML_SetCommentHandler(owner.p, onComment);
  XML_SetProcessingInstructionHandler(owner.p, onInstruction);

  constexpr int kChunk = 64 * 1024;
  std::uint64_t partBytes = 0;
  // expat scans an unfinished token again from its start with every chunk: one token over many
  // chunks would cost time in the square of its length. No honest part has a token (a tag with
  // its attributes, a comment, a processing instruction) anywhere near kMaxTokenBytes, so a part
  // that goes on that long without a single event is refused.
  std::uint64_t quiet = 0;
  for (;;) {
    void* buffer = XML_GetBuffer(owner.p, kChunk);
    if (!buffer) tooLarge("メモリーが足りません");
    // Inflates straight into expat's buffer, which has to be requested anew for each chunk. A read
    // of 0 bytes marks the end and becomes the final parse call below.
    std::size_t n = stream->read(static_cast<char*>(buffer), kChunk);
    partBytes += n;
    total_ += n;
    if (partBytes > kMaxPartBytes) tooLarge(shown + "が大きすぎます");
    if (total_ > kMaxTotalBytes) tooLarge("展開したデータの合計が大きすぎます");
    // The earlier test used the declared size; this one uses the bytes really produced. Like the
    // two budgets above, it runs before expat sees the chunk.
    if (outOfProportion(partBytes)) tooLarge(shown + "の圧縮率が異常です");
    st.progressed = false;
    const XML_Status status = XML_ParseBuffer(owner.p, static_cast<int>(n), n == 0);
    // Comes first because the handler's own failure says more than the aborted status it causes.
    if (st.error) std::rethrow_exception(st.error);
    // With full 64 KiB chunks, 16 silent ones make exactly 1 MiB and pass; the 17th is refused.
    quiet = st.progressed ? 0 : quiet + n;
    if (quiet > kMaxTokenBytes)
      tooLarge(shown + "に 1 MiB を超える要素、属性、コメントまたは処理命令があります");
    if (st.doctype) damaged(shown + "に DOCTYPE 宣言があります");
    if (st.tooDeep) tooLarge(shown + "の要素の入れ子が深すぎます");
    // An early stop is a success, so it has to return before the status is examined. The drained
    // bytes count towards the total but are not parsed, so malformed XML after the stop goes
    // unreported. Full chunks reach kDrainLimit after four reads.
    if (handler.stopRequested) {
      char rest[kChunk];
      for (std::uint64_t drained = 0; handler.checkTail && n != 0 && drained < kDrainLimit; drained += n) {
        n = stream->read(rest, sizeof rest);
        total_ += n;
        if (total_ > kMaxTotalBytes) tooLarge("展開したデータの合計が大きすぎます");
      }
      return;
    }
    if (status == XML_STATUS_ERROR) {
      damaged(shown + "の " + std::to_string(XML_GetCurrentLineNumber(owner.p)) + " 行目の XML が正しくありません（" +
              std::string(xmlErrorText(XML_GetErrorCode(owner.p))) + "）");
    }
    // The final call has already made expat report an empty or unfinished document as an error, so
    // getting here means the document was complete.
    if (n == 0) return;
  }
}

// The list's own part sits in a "_rels" folder beside the source: "xl/workbook.xml" gives
// "xl/_rels/workbook.xml.rels", and the package itself "_rels/.rels".
std::vector<Relationship> Package::relationships(std::string_view sourcePart) {
  const std::string source = normalisePartName(sourcePart);
  std::string relsName;
  const auto slash = source.rfind('/');
  if (source.empty()) relsName = "_rels/.rels";
  else if (slash == std::string::npos) relsName = "_rels/" + source + ".rels";
  else relsName = source.substr(0, slash + 1) + "_rels/" + source.substr(slash + 1) + ".rels";
  std::vector<Relationship> out;
  // parse refuses the book when a part is absent, but having no relationships is normal, so
  // absence is settled here first.
  if (!has(relsName)) return out;
  RelationshipsHandler h(*this, source, out);
  parse(relsName, h);
  return out;
}

}  // namespace hk
