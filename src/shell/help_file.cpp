/*
 * Parses the help file's text into a title and an ordered list of topics, and finds a topic by its
 * context id. ParseHelpFile checks the signature line, takes the second line as the title, then
 * walks the remaining lines. A "#topic" line opens a new topic, and every other line is folded
 * into the latest topic by AppendLine. AppendLine shares the paragraphOpen flag with the parser,
 * which clears it at each new topic. Every failure names the file and gives the 1-based line
 * number.
 */
#include "shell/help_file.h"

#include <unordered_set>

#include "support/number_text.h"
#include "support/text_lines.h"

namespace morvane {
namespace {

constexpr std::string_view kSignature = "ZEPRA Help File 1";
constexpr std::string_view kTopicStart = "#topic ";
constexpr size_t kMaxTopics = 10000;

Failure FailureAt(std::string_view fileName, size_t lineNumber, std::string_view cause) {
  return Failure{std::string(fileName) + ", line " + std::to_string(lineNumber) + ": " +
                 std::string(cause)};
}

// Joins a topic's lines into paragraphs: lines of one paragraph with a
// space, paragraphs with "\n".
void AppendLine(HelpTopic& topic, std::string_view line, bool& paragraphOpen) {
  if (line.empty()) {
    paragraphOpen = false;
    return;
  }
  // The separator goes in only once the topic already has text, so its text never starts with a
  // space or newline. For example, lines "a", "b", "", "c" give "a b\nc".
  if (!topic.Text.empty()) topic.Text += paragraphOpen ? ' ' : '\n';
  topic.Text.append(line);
  paragraphOpen = true;
}

}  // namespace

// This is a linear search. The parser refuses duplicate ids, so the first match is the only one.
const HelpTopic* HelpFile::FindTopic(int32_t contextId) const {
  for (const HelpTopic& topic : Topics) {
    if (topic.ContextId == contextId) return &topic;
  }
  return nullptr;
}

Expected<HelpFile> ParseHelpFile(std::string_view text, std::string_view fileName) {
  const std::vector<std::string_view> lines = SplitLines(text);
  if (lines.size() < 2 || lines[0] != kSignature) {
    return Failure{std::string(fileName) + " is not a help file of this program."};
  }
  HelpFile file;
  file.Title = lines[1];
  bool paragraphOpen = false;
  std::unordered_set<int32_t> seen;
  for (size_t index = 2; index < lines.size(); ++index) {
    const std::string_view line = lines[index];
    if (!line.starts_with(kTopicStart)) {
      if (file.Topics.empty()) {
        // Blank lines before the first topic are skipped; any other text there is an error.
        if (line.empty()) continue;
        return FailureAt(fileName, index + 1, "text before the first topic.");
      }
      AppendLine(file.Topics.back(), line, paragraphOpen);
      continue;
    }
    const std::string_view rest = line.substr(kTopicStart.size());
    const size_t space = rest.find(' ');
    // When no space follows the id, substr(0, npos) takes the whole rest, so "#topic 12" gives id
    // 12 and an empty title.
    const std::optional<int32_t> id = ParseInteger<int32_t>(rest.substr(0, space));
    if (!id || *id <= 0) return FailureAt(fileName, index + 1, "the topic has no valid number.");
    if (!seen.insert(*id).second) {
      return FailureAt(fileName, index + 1, "topic " + std::to_string(*id) + " appears twice.");
    }
    if (file.Topics.size() == kMaxTopics) return FailureAt(fileName, index + 1, "too many topics.");
    HelpTopic topic;
    topic.ContextId = *id;
    if (space != std::string_view::npos) topic.Title = rest.substr(space + 1);
    file.Topics.push_back(std::move(topic));
    paragraphOpen = false;
  }
  return file;
}

}  // namespace morvane
