/*
 * Parses XML tuning text and checks the numbers found in it. The constructor keeps its own copy of
 * the text because error reports count lines in it. Problems in the content, whether found by the
 * parser or by a caller, end in FailAt, which turns a character offset into a source name and
 * line.
 */
#include "model/race/tuning/TuningDocument.h"

#include "base/Resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace undercut {

namespace {

// Accepts a number only when it fills the whole text: "12" gives 12, while "12s", " 12" and an
// empty text give nothing, as does a value out of the type's range.
template <class Number>
std::optional<Number> ParseWholeText(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

std::string TuningDocument::ReadFile(std::string_view path) {
    std::optional<std::string> contents = Resources::LoadText(path);
    if (!contents) throw std::runtime_error(fmt::format("{}: the file cannot be read", path));
    return std::move(*contents);
}

TuningDocument::TuningDocument(std::string_view xml, std::string_view sourceName, std::string_view rootName)
    : text(xml), source(sourceName) {
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_trim_pcdata);
    if (!result) FailAt(result.offset, result.description());
    if (GetRoot().name() != rootName) Fail(GetRoot(), fmt::format("the root element must be <{}>", rootName));
}

float TuningDocument::ParseFloat(pugi::xml_node node, std::string_view number) const {
    const std::optional<float> value = ParseWholeText<float>(number);
    // std::from_chars also accepts "inf" and "nan", so finiteness needs its own test.
    if (!value || !std::isfinite(*value)) Fail(node, fmt::format("'{}' is not a number", number));
    return *value;
}

int TuningDocument::ParseInt(pugi::xml_node node, std::string_view number) const {
    const std::optional<int> value = ParseWholeText<int>(number);
    if (!value) Fail(node, fmt::format("'{}' is not a whole number", number));
    return *value;
}

void TuningDocument::Fail(pugi::xml_node node, std::string_view problem) const {
    FailAt(node.offset_debug(), fmt::format("<{}>: {}", node.name(), problem));
}

void TuningDocument::FailAt(std::ptrdiff_t offset, std::string_view problem) const {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    throw std::runtime_error(fmt::format("{}:{}: {}", source, std::count(text.begin(), end, '\n') + 1, problem));
}

}  // namespace undercut
