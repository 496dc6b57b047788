#include "import/shared_strings.h"

#include <algorithm>

#include "data/value.h"

namespace hk {

namespace {

int hexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

}  // namespace

std::u16string decodeEscapes(std::u16string_view s) {
  std::u16string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] == u'_' && i + 6 < s.size() && (s[i + 1] == u'x' || s[i + 1] == u'X') && s[i + 6] == u'_') {
      int value = 0;
      bool ok = true;
      for (std::size_t j = i + 2; j < i + 6; ++j) {
        const int d = hexDigit(s[j]);
        if (d < 0) ok = false;
        value = value * 16 + (d < 0 ? 0 : d);
      }
      if (ok) {
        out.push_back(static_cast<char16_t>(value));
        i += 7;
        continue;
      }
    }
    out.push_back(s[i]);
    ++i;
  }
  return out;
}

void RichTextCollector::start(const XmlName& name) {
  if (name.is(Ns::Main, "rPh")) ++phonetic_;
  else if (name.is(Ns::Main, "t") && phonetic_ == 0) inT_ = true;
}

void RichTextCollector::end(const XmlName& name) {
  if (name.is(Ns::Main, "rPh")) --phonetic_;
  else if (name.is(Ns::Main, "t")) inT_ = false;
}

bool RichTextCollector::text(std::string_view s) {
  if (!inT_) return true;
  if (utf8_.size() + s.size() > kMaxCellTextBytes) return false;
  utf8_ += s;
  return true;
}

std::u16string RichTextCollector::take() {
  std::u16string out = decodeEscapes(fromUtf8(utf8_));
  utf8_.clear();
  phonetic_ = 0;
  inT_ = false;
  return out;
}

namespace {

class SharedStringsHandler final : public XmlHandler {
public:
  SharedStringsHandler(Package& package, std::vector<std::uint32_t> wanted)
      : package_(package), wanted_(std::move(wanted)) {}

  void start(const XmlName& name, const XmlAttributes&) override {
    ++depth_;
    if (depth_ == 2 && name.is(Ns::Main, "si")) {
      inItem_ = true;
      keep_ = next_ < wanted_.size() && wanted_[next_] == count_;
      return;
    }
    if (inItem_ && keep_) collector_.start(name);
  }

  void end(const XmlName& name) override {
    if (depth_ == 2 && inItem_ && name.is(Ns::Main, "si")) {
      if (keep_) {
        std::u16string s = collector_.take();
        keptBytes_ += s.size() * 2;
        if (keptBytes_ > kMaxSharedTextBytes) package_.tooLarge("共有文字列の合計が大きすぎます");
        strings_.emplace(count_, std::move(s));
        ++next_;
      }
      inItem_ = false;
      ++count_;
      if (next_ >= wanted_.size()) stopRequested = true;  // nothing further is needed
    } else if (inItem_ && keep_) {
      collector_.end(name);
    }
    --depth_;
  }

  void text(std::string_view s) override {
    if (inItem_ && keep_ && !collector_.text(s)) package_.tooLarge("共有文字列が長すぎます");
  }

  std::unordered_map<std::uint32_t, std::u16string> strings_;

private:
  Package& package_;
  std::vector<std::uint32_t> wanted_;
  std::size_t next_ = 0;
  std::uint32_t count_ = 0;
  int depth_ = 0;
  bool inItem_ = false;
  bool keep_ = false;
  std::size_t keptBytes_ = 0;
  RichTextCollector collector_;
};

}  // namespace

std::unordered_map<std::uint32_t, std::u16string> readSharedStrings(Package& package, const std::string& part,
                                                                    std::vector<std::uint32_t> wanted) {
  std::sort(wanted.begin(), wanted.end());
  wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
  if (wanted.empty()) return {};
  if (wanted.back() >= kMaxSharedStrings) package.tooLarge("共有文字列が多すぎます");
  SharedStringsHandler h(package, std::move(wanted));
  package.parse(part, h);
  return std::move(h.strings_);
}

}  // namespace hk
