#pragma once
// Package: the parts of a workbook archive by name, and the streaming of one part through expat.
// Part names are normalised (backslashes to "/", no leading "/", "." and ".." resolved) and looked
// up ASCII-case-insensitively; a package holding two parts of the same normalised name is refused.
// Every byte inflated is counted, per part and in all, and a large part whose declared size is out
// of proportion to its stored size is refused before it is inflated. XML is matched by namespace
// URI and local name, whatever the prefix; a DOCTYPE and deep nesting are refused. A flat file
// (one XML document, such as a .fods) is a package of one part that its failures call the file.
// Failures: 1004 naming the book and the reason; XML that is not well formed names the part,
// the line and what is wrong in Japanese.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "import/archive.h"

namespace hk {

inline constexpr std::uint64_t kMaxPartBytes = 64ull << 20;   // inflated, one part
inline constexpr std::uint64_t kMaxTotalBytes = 256ull << 20; // inflated, one load
inline constexpr std::uint64_t kDrainLimit = 256ull << 10;     // inflated past a stop, to check the CRC
inline constexpr std::uint64_t kRatioCheckFrom = 1ull << 20;  // parts larger than this...
inline constexpr std::uint64_t kMaxRatio = 200;               // ...may inflate at most 200:1
inline constexpr int kMaxDepth = 256;
inline constexpr std::size_t kMaxRelationships = 10000;       // one .rels part
inline constexpr std::size_t kMaxRelationshipBytes = 1u << 20; // ids, types and targets kept, one part
inline constexpr std::uint64_t kMaxTokenBytes = 1ull << 20;   // a part's bytes without any XML event
inline constexpr std::size_t kMaxSheets = 10000;              // sheets of a workbook, tables of an .ods
inline constexpr std::size_t kMaxSheetListBytes = 1u << 20;   // their names (and relationship ids) kept

// The namespaces the readers know; transitional and Strict URIs map to the same one. The Odf ones
// are those of an OpenDocument spreadsheet (.ods) and its manifest.
enum class Ns { None, Main, Relationships, PackageRelationships, OdfOffice, OdfTable, OdfText, OdfManifest, CalcExt, Other };

struct XmlName {
  Ns ns = Ns::None;
  std::string_view local;
  bool is(Ns n, std::string_view l) const { return ns == n && local == l; }
};

// "URI local" as expat delivers a namespaced name -> the namespace and the local name.
XmlName splitXmlName(const char* raw);

class XmlAttributes {
public:
  explicit XmlAttributes(const char** atts) : atts_(atts) {}
  // The value of the attribute, or nullopt. Unprefixed attributes have Ns::None.
  std::optional<std::string_view> get(Ns ns, std::string_view local) const;
  // Calls f(name, value) for each unprefixed attribute whose name is one character long
  // (r, t, s: the hot path of a worksheet).
  // Calls f(name, value) for every attribute, in the order written.
  template <typename F>
  void forEach(F&& f) const {
    for (const char** a = atts_; a && *a; a += 2) f(splitXmlName(a[0]), std::string_view(a[1]));
  }
  template <typename F>
  void forEachShort(F&& f) const {
    for (const char** a = atts_; a && *a; a += 2)
      if (a[0][0] != '\0' && a[0][1] == '\0') f(a[0][0], std::string_view(a[1]));
  }

private:
  const char** atts_;
};

class XmlHandler {
public:
  virtual ~XmlHandler() = default;
  virtual void start(const XmlName& name, const XmlAttributes& atts) = 0;
  virtual void end(const XmlName& name) = 0;
  virtual void text(std::string_view) {}
  // Set by a handler to end the parse early: nothing more of the part is inflated...
  bool stopRequested = false;
  // ...unless this is set too: only a short tail follows, which is still inflated (up to
  // kDrainLimit) so that the entry's checksum is verified.
  bool checkTail = false;
};

struct Relationship {
  std::string id;
  std::string type;    // the last segment of the relationship type, such as "worksheet"
  std::string target;  // resolved, normalised part name
};

// Whether the archive is a zip of parts, or a flat file whose one entry is the whole document.
enum class PackageForm { Zip, Flat };

class Package {
public:
  // The archive must outlive the package.
  explicit Package(Archive& archive, PackageForm form = PackageForm::Zip);

  const std::string& bookName() const { return archive_->bookName(); }
  bool has(std::string_view partName) const;
  // Streams the part through expat into the handler, until its end or the handler's stop.
  void parse(std::string_view partName, XmlHandler& handler);
  // The relationships of a part ("" for the package itself); none when it has no .rels part.
  // External targets are left out.
  std::vector<Relationship> relationships(std::string_view sourcePart);

  [[noreturn]] void damaged(std::string_view why) const;
  [[noreturn]] void tooLarge(std::string_view why) const;

  std::uint64_t inflatedBytes() const { return total_; }

private:
  // What a failure calls the part, ready for a particle: "部品 xl/workbook.xml ", or "ファイル" for a
  // flat file.
  std::string subject(std::string_view normalisedName) const;

  Archive* archive_;
  PackageForm form_;
  std::unordered_map<std::string, std::size_t> index_;
  std::uint64_t total_ = 0;
};

// "xl/./worksheets\\..\\Workbook.xml" -> "xl/workbook.xml"
std::string normalisePartName(std::string_view name);
// The target of a relationship, relative to the folder of its source part, or to the root with "/".
std::string resolveTarget(std::string_view sourcePart, std::string_view target);

}  // namespace hk
