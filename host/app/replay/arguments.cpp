/*
 * Splits a replay's line into words once, in the constructor, then hands them out through a cursor
 * that the readers move on. The number, point, choice and key readers all rest on `Word`, so they
 * share its check for a missing word. A faulty line shows as a UserError, either from the
 * splitting or from the reader that meets the bad word.
 */
#include "host/app/replay/arguments.h"

#include "host/app/files/text_file.h"

namespace vantor::app {

Arguments::Arguments(std::string_view line, ReplayFolders folders) : folders_(std::move(folders)) {
  bool quoted = false, inWord = false;
  for (const char c : line) {
    if (!quoted && c == '#') break;
    const bool blank = !quoted && (c == ' ' || c == '\t' || c == '\r');
    // A quote is not blank, so `""` still makes a word, an empty one, and `"a b"c` makes the
    // single word `a bc`.
    if (!blank && !inWord) words_.emplace_back();
    inWord = !blank;
    if (c == '"') {
      quoted = !quoted;
    } else if (!blank) {
      words_.back() += c;
    }
  }
  if (quoted) throw UserError("a quotation is not closed");
}

std::string Arguments::Word() {
  if (AtEnd()) throw UserError("a word is missing");
  return words_[next_++];
}

bool Arguments::AtNumber() const { return !AtEnd() && ParseNumber<float>(words_[next_]); }

bool Arguments::TakeLast(std::string_view word) {
  if (AtEnd() || words_.back() != word) return false;
  words_.pop_back();
  return true;
}

std::vector<std::string> Arguments::Rest() {
  return {words_.begin() + std::exchange(next_, words_.size()), words_.end()};
}

float Arguments::Number() {
  const std::string word = Word();
  if (const auto number = ParseNumber<float>(word)) return *number;
  throw UserError('"' + word + "\" is not a number");
}

int Arguments::Integer() {
  const std::string word = Word();
  if (const auto number = ParseNumber<int>(word)) return *number;
  throw UserError('"' + word + "\" is not a whole number");
}

Point3 Arguments::Point() { return {Number(), Number(), Number()}; }

View Arguments::ViewName() {
  using enum View;
  const auto named = [](View view) { return std::pair(NameOf(view), view); };
  return OneOf({named(kTop), named(kFront), named(kLeft), named(kPerspective)});
}

bool Arguments::Switch() { return OneOf<bool>({{"on", true}, {"off", false}}); }

ModifierKeys Arguments::HeldKeys() {
  ModifierKeys keys;
  // Each pass picks a pointer to one flag and sets it, so a repeated name does no harm and an
  // unknown one throws.
  while (!AtEnd()) {
    *OneOf<bool*>({{"shift", &keys.shift}, {"ctrl", &keys.ctrl}, {"alt", &keys.alt}}) = true;
  }
  return keys;
}

}  // namespace vantor::app
