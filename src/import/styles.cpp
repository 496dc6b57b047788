#include "import/styles.h"

#include <charconv>
#include <optional>
#include <unordered_set>

namespace hk {

namespace {

std::optional<std::uint32_t> parseUnsigned(std::string_view s) {
  std::uint32_t v = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

class StylesHandler final : public XmlHandler {
public:
  StylesHandler(Package& package, const std::vector<std::uint32_t>& wanted)
      : package_(package), wanted_(wanted.begin(), wanted.end()) {}

  void start(const XmlName& name, const XmlAttributes& atts) override {
    ++depth_;
    if (depth_ == 2 && name.is(Ns::Main, "numFmts")) inFormats_ = true;
    else if (depth_ == 2 && name.is(Ns::Main, "cellXfs")) inCellXfs_ = true;
    else if (depth_ == 3 && inFormats_ && name.is(Ns::Main, "numFmt")) {
      const auto id = atts.get(Ns::None, "numFmtId");
      const auto code = atts.get(Ns::None, "formatCode");
      if (!id || !code) return;
      const auto n = parseUnsigned(*id);
      if (!n) return;
      if (custom_.size() >= kMaxCustomFormats) package_.tooLarge("表示形式が多すぎます");
      custom_[*n] = formatCodeKind(*code);
    } else if (depth_ == 3 && inCellXfs_ && name.is(Ns::Main, "xf")) {
      const std::uint32_t index = xfCount_++;
      if (wanted_.count(index)) {
        const auto id = atts.get(Ns::None, "numFmtId");
        const auto n = id ? parseUnsigned(*id) : std::optional<std::uint32_t>(0);
        numFmtOf_[index] = n.value_or(0);
      }
    }
  }

  void end(const XmlName& name) override {
    if (depth_ == 2 && name.is(Ns::Main, "numFmts")) {
      inFormats_ = false;
      formatsSeen_ = true;
    } else if (depth_ == 2 && name.is(Ns::Main, "cellXfs")) {
      inCellXfs_ = false;
      cellXfsSeen_ = true;
    }
    // The custom formats come before the cell formats; once both are read nothing else matters.
    if (cellXfsSeen_ && formatsSeen_) stopRequested = true;
    --depth_;
  }

  std::unordered_map<std::uint32_t, NumberKind> kinds() const {
    std::unordered_map<std::uint32_t, NumberKind> out;
    for (const auto& [xf, fmt] : numFmtOf_) {
      const auto c = custom_.find(fmt);
      out[xf] = c != custom_.end() ? c->second : builtInFormatKind(fmt);
    }
    return out;
  }

private:
  Package& package_;
  std::unordered_set<std::uint32_t> wanted_;
  std::unordered_map<std::uint32_t, NumberKind> custom_;
  std::unordered_map<std::uint32_t, std::uint32_t> numFmtOf_;
  std::uint32_t xfCount_ = 0;
  int depth_ = 0;
  bool inFormats_ = false;
  bool inCellXfs_ = false;
  bool formatsSeen_ = false;
  bool cellXfsSeen_ = false;
};

}  // namespace

std::unordered_map<std::uint32_t, NumberKind> readStyleKinds(Package& package, const std::string& part,
                                                             const std::vector<std::uint32_t>& wanted) {
  if (wanted.empty() || !package.has(part)) return {};
  StylesHandler h(package, wanted);
  package.parse(part, h);
  return h.kinds();
}

}  // namespace hk
