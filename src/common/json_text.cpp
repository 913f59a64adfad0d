// JSON values from and to text.
#include <fmt/core.h>

#include <map>
#include <nlohmann/json.hpp>

#include "common/json.h"

namespace zelt {

// Builds the values straight from the parser's events. The library's own ordered document would search an object for
// every member that it adds, and would neither bound the nesting nor keep the text of numbers.
class JsonBuilder final : public nlohmann::json::json_sax_t {
 public:
  TZeltJSONValue root;

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(std::int64_t value) override { return Add(TZeltJSONValue::Number{std::to_string(value)}); }
  bool number_unsigned(std::uint64_t value) override { return Add(TZeltJSONValue::Number{std::to_string(value)}); }
  bool number_float(double, const std::string& text) override {
    // The parser puts in the decimal point of the host's C locale.
    return Add(TZeltJSONValue::Number{ReplaceAll(text, ",", ".")});
  }
  bool string(std::string& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { return false; }

  bool start_object(std::size_t) override { return Open(TZeltJSONObject()); }
  bool start_array(std::size_t) override { return Open(TZeltJSONArray()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(std::string& name) override {
    open_.back().name = std::move(name);
    return true;
  }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
    throw EJSONParseError(fmt::format("JSON inválido na posição {}", position));
  }

 private:
  struct Container {
    TZeltJSONValue::Content content;
    std::string name;  // of the member being read
    std::map<std::string, int> members;
  };

  bool Open(TZeltJSONValue::Content content) {
    if (open_.size() == kMaxJSONDepth) {
      throw EJSONParseError(fmt::format("JSON inválido: mais de {} níveis", kMaxJSONDepth));
    }
    open_.emplace_back().content = std::move(content);
    return true;
  }

  bool Close() {
    TZeltJSONValue::Content content = std::move(open_.back().content);
    open_.pop_back();
    return Add(std::move(content));
  }

  bool Add(TZeltJSONValue::Content content) {
    NextValue().content_ = std::move(content);
    return true;
  }

  // Of two members with one name, the later value stays.
  TZeltJSONValue& NextValue() {
    if (open_.empty()) return root;
    Container& parent = open_.back();
    if (auto* array = std::get_if<TZeltJSONArray>(&parent.content)) return array->values_.New();
    auto& object = std::get<TZeltJSONObject>(parent.content);
    const auto [member, is_new] = parent.members.try_emplace(parent.name, object.Count());
    if (!is_new) return object.values_[member->second];
    object.names_.push_back(std::move(parent.name));
    return object.values_.New();
  }

  std::vector<Container> open_;
};

namespace {

void WriteString(std::string& text, const std::string& value) {
  text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

TZeltJSONValue TZeltJSONValue::Parse(std::string_view text) {
  JsonBuilder builder;
  nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
  return std::move(builder.root);
}

void TZeltJSONValue::Write(std::string& text) const {
  if (const auto* object = std::get_if<TZeltJSONObject>(&content_)) return object->Write(text);
  if (const auto* array = std::get_if<TZeltJSONArray>(&content_)) return array->Write(text);
  if (const auto* string = std::get_if<std::string>(&content_)) return WriteString(text, *string);
  text += IsNull() ? "null" : AsString();
}

void TZeltJSONObject::Write(std::string& text) const {
  text += '{';
  for (int i = 0; i < Count(); ++i) {
    if (i > 0) text += ',';
    WriteString(text, names_[i]);
    text += ':';
    values_[i].Write(text);
  }
  text += '}';
}

void TZeltJSONArray::Write(std::string& text) const {
  text += '[';
  for (int i = 0; i < Count(); ++i) {
    if (i > 0) text += ',';
    values_[i].Write(text);
  }
  text += ']';
}

std::string TZeltJSONObject::ToJSON() const {
  std::string text;
  Write(text);
  return text;
}

std::string TZeltJSONArray::ToJSON() const {
  std::string text;
  Write(text);
  return text;
}

}  // namespace zelt
