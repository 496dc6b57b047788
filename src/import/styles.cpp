/*
 * Reads the cell formats of a workbook's styles part in one pass and gives back their number kinds
 * by position. The handler gathers the custom formats by id and the format id of each cell format
 * separately, and kinds() joins the two once the parse is over. The handler asks for the parse to
 * stop when the cell formats are read, so the join sees both tables as far as they are needed.
 */
#include "import/styles.h"

#include <optional>

#include "import/xml_numbers.h"

namespace hk {

namespace {

class StylesHandler final : public XmlHandler {
public:
  explicit StylesHandler(Package& package) : package_(package) {}

  void start(const XmlName& name, const XmlAttributes& atts) override {
    // Counted before any test or early return, so that end() can take one off for every element;
    // the root stands at depth 1, the two tables at 2.
    ++depth_;
    if (depth_ == 2 && name.is(Ns::Main, "numFmts")) inFormats_ = true;
    else if (depth_ == 2 && name.is(Ns::Main, "cellXfs")) inCellXfs_ = true;
    else if (depth_ == 3 && inFormats_ && name.is(Ns::Main, "numFmt")) {
      const auto id = atts.get(Ns::None, "numFmtId");
      const auto code = atts.get(Ns::None, "formatCode");
      if (!id || !code) return;
      const auto n = parseWhole<std::uint32_t>(*id);
      if (!n) return;
      if (custom_.size() >= kMaxCustomFormats) package_.tooLarge("表示形式が多すぎます");
      custom_[*n] = formatCodeKind(*code);
    } else if (depth_ == 3 && inCellXfs_ && name.is(Ns::Main, "xf")) {
      if (numFmtOf_.size() >= kMaxCellFormats) package_.tooLarge("セルの書式が多すぎます");
      const auto id = atts.get(Ns::None, "numFmtId");
      const auto n = id ? parseWhole<std::uint32_t>(*id) : std::optional<std::uint32_t>(0);
      // An entry is added even when the id is missing or unreadable (it counts as 0): leaving one
      // out would shift the index of every format after it.
      numFmtOf_.push_back(n.value_or(0));
    }
  }

  void end(const XmlName& name) override {
    if (depth_ == 2 && name.is(Ns::Main, "numFmts")) {
      inFormats_ = false;
    } else if (depth_ == 2 && name.is(Ns::Main, "cellXfs")) {
      // The custom formats come before the cell formats: nothing after them matters.
      inCellXfs_ = false;
      stopRequested = true;
    }
    --depth_;
  }

  std::vector<NumberKind> kinds() const {
    std::vector<NumberKind> out;
    out.reserve(numFmtOf_.size());
    for (const std::uint32_t fmt : numFmtOf_) {
      const auto c = custom_.find(fmt);
      out.push_back(c != custom_.end() ? c->second : builtInFormatKind(fmt));
    }
    return out;
  }

private:
  Package& package_;
  std::unordered_map<std::uint32_t, NumberKind> custom_;
  std::vector<std::uint32_t> numFmtOf_;
  int depth_ = 0;
  bool inFormats_ = false;
  bool inCellXfs_ = false;
};

}  // namespace

std::vector<NumberKind> readCellFormatKinds(Package& package, const std::string& part) {
  if (part.empty() || !package.has(part)) return {};
  StylesHandler h(package);
  package.parse(part, h);
  return h.kinds();
}

}  // namespace hk
