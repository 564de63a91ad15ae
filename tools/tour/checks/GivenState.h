#pragma once
// The state a command entry of the binding table asks for, in the form the command walk
// gives by itself. After "state:" the reason reads
//   [as a veteran | as a new player] [on row N] [after STEP, STEP, ...]: WHY
// with at least one of the three clauses. "as a veteran" gives the state only in a run
// whose player is past the new-player guide (the veteran walk), "as a new player" only in
// a run whose player is in it; another run leaves the button for its state. "on row N"
// presses the button in the N-th row (from 1; N is 2 or more) of its list instead of the
// first (a list of fewer rows has no other row to choose: the press is left, and said).
// The steps run in order before the press, each waited for as a press is:
//   COMMAND      a tap on the panel's first shown button of that command ("Produce")
//   COMMAND on row N  a tap on that command's button in the N-th row (from 1; N is 2 or
//                more) of the list whose first row holds its first button
//   SECONDS s    the client's clock run on that long ("1.5 s"), for what ends by itself
//   typing TEXT into PROPERTY  a tap on the panel's shown text input bound to PROPERTY
//                (its path less any depth prefix), then TEXT typed into it
//   typing TEXT into the field PATH  the same for a shown text input bound to no
//                property, found by its object's path below the panel ("Gift/Input/Field")
//   choosing row N of LIST  a tap on the N-th row (from 1) of the panel's shown list
//                bound to LIST, which a list that selects on a click selects
//   tapping the station  a tap on the defence editor's station, off its centre and the
//                units placed there (where a chosen unit is placed)
//   tapping a placed unit  a tap on the first unit placed on the defence editor's station
//   dragging the slider PATH to N  a finger put on the shown slider at the object path
//                below the panel ("Layout/Convert/Slider"), drawn along its track to the
//                value N (from 0 to 1) and lifted
//   tapping a star  a tap on the label of the star map scene's first star that shows one,
//                which chooses that star
// Steps may be given as ways split at " or " ("after ChooseTurret, choosing row 1 of
// TurretList or ChooseGuard, choosing row 1 of GuardList"), for a command whose buttons
// stand on pages no one state shows: each button is pressed after the first way that
// leaves it tappable, the panel opened anew before each way after the first. Steps are
// split at ", ", ways at " or ", and the clauses end at the first ": ", so neither a
// step's text nor a typed line holds those. Any other state (none of the clauses) is one the walk
// cannot give; a reason that starts with either clause yet does not read so is an error.
#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace binding_check {

struct StateStep {
  enum class Kind { Press, Wait, Type, Choose, StationTap, UnitTap, StarTap, Drag };
  Kind kind = Kind::Press;
  std::string command;  // Press
  double seconds = 0;   // Wait
  std::string text;     // Type
  std::string input;    // Type: the property the input is bound to
  std::string field;    // Type: instead, the input's object path below the panel; Drag: the slider's
  double value = 0;     // Drag: the slider's value the finger is drawn to
  std::string list;     // Choose: the list's path less any depth prefix
  int row = 0;          // Choose: the row, from 0; Press: the button's row, from 0 (0: the first shown)
};

struct GivenState {
  bool veteran = false;    // given only to a player past the new-player guide
  bool newPlayer = false;  // given only to a player in the new-player guide
  int row = 0;  // the row of the button's list pressed, from 0
  // The ways to the state, each its steps in order; none for a later row alone.
  std::vector<std::vector<StateStep>> ways;
};

struct GivenStateRead {
  std::optional<GivenState> given;  // none: a state the walk cannot give, or an error
  std::string error;                // why a reason that starts as a given state does not read as one
};

// Longer waits would make the walk idle; a state that needs more is not the walk's.
inline constexpr double kLongestStateWait = 5.0;
// Rows beyond this are not pressed: a state naming one is a typo.
inline constexpr int kLastStateRow = 50;

// The clauses that give a state, or a panel's opening, to one run's player alone.
inline constexpr std::string_view kAsVeteran = "as a veteran";
inline constexpr std::string_view kAsNewPlayer = "as a new player";

// A panel entry "as a veteran: WHY" names what opens the panel for a player in the
// new-player guide, whereas one past it reaches the panel by a press; "as a new player:
// WHY" what opens it for the veteran, whereas the new player reaches it. True when the
// run (pastGuide: the veteran's) is the one that reaches the panel by a press.
inline bool OpenedByPressInRun(std::string_view openedBy, bool pastGuide) {
  const std::string_view run = pastGuide ? kAsVeteran : kAsNewPlayer;
  return openedBy.starts_with(run) && openedBy.substr(run.size()).starts_with(": ");
}

namespace given_state_detail {

// A decimal number that is the whole text.
inline bool ReadWholeNumber(std::string_view number, double& value) {
  const auto [at, fault] = std::from_chars(number.data(), number.data() + number.size(), value);
  return !number.empty() && fault == std::errc() && at == number.data() + number.size();
}

// A row number (from 1) that is all digits, from first to kLastStateRow.
inline bool ReadRowNumber(std::string_view number, int first, int& row) {
  const auto [at, fault] = std::from_chars(number.data(), number.data() + number.size(), row);
  return fault == std::errc() && at == number.data() + number.size() && row >= first && row <= kLastStateRow;
}

inline bool IsMemberName(std::string_view word) {
  if (word.empty()) return false;
  for (const char c : word) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == ':' || c == '.' || c == '[' || c == ']';
    if (!ok) return false;
  }
  return true;
}

// An object path below a panel: names joined by "/", none empty.
inline bool IsObjectPath(std::string_view path) {
  while (true) {
    const std::size_t slash = path.find('/');
    if (!IsMemberName(path.substr(0, slash))) return false;
    if (slash == std::string_view::npos) return true;
    path.remove_prefix(slash + 1);
  }
}

// "N of LIST" read into the step's row (from 0) and list; false when it does not read so.
inline bool ReadChosenRow(std::string_view rest, StateStep& read) {
  static constexpr std::string_view kOf = " of ";
  const std::size_t of = rest.find(kOf);
  if (of == std::string_view::npos) return false;
  int row = 0;
  if (!ReadRowNumber(rest.substr(0, of), 1, row)) return false;
  read.row = row - 1;
  read.list = std::string(rest.substr(of + kOf.size()));
  return IsMemberName(read.list);
}

inline std::optional<StateStep> ReadStep(std::string_view step, std::string& error) {
  static constexpr std::string_view kTyping = "typing ";
  static constexpr std::string_view kInto = " into ";
  static constexpr std::string_view kSeconds = " s";
  static constexpr std::string_view kChoosing = "choosing row ";
  static constexpr std::string_view kStation = "tapping the station";
  static constexpr std::string_view kUnit = "tapping a placed unit";
  static constexpr std::string_view kStar = "tapping a star";
  static constexpr std::string_view kOnRow = " on row ";
  static constexpr std::string_view kDragging = "dragging the slider ";
  static constexpr std::string_view kTo = " to ";
  StateStep read;
  if (step == kStation) {
    read.kind = StateStep::Kind::StationTap;
  } else if (step == kUnit) {
    read.kind = StateStep::Kind::UnitTap;
  } else if (step == kStar) {
    read.kind = StateStep::Kind::StarTap;
  } else if (step.starts_with(kChoosing)) {
    read.kind = StateStep::Kind::Choose;
    if (!ReadChosenRow(step.substr(kChoosing.size()), read)) {
      error = "\"choosing\" reads \"choosing row N of LIST\" with N from 1 to " + std::to_string(kLastStateRow);
    }
  } else if (step.starts_with(kDragging)) {
    read.kind = StateStep::Kind::Drag;
    step.remove_prefix(kDragging.size());
    const std::size_t to = step.rfind(kTo);
    const std::string_view number = to == std::string_view::npos ? std::string_view() : step.substr(to + kTo.size());
    read.field = std::string(step.substr(0, to == std::string_view::npos ? 0 : to));
    if (!IsObjectPath(read.field) || !ReadWholeNumber(number, read.value) || read.value < 0 || read.value > 1) {
      error = "\"dragging\" reads \"dragging the slider PATH to N\" with N from 0 to 1";
    }
  } else if (step.starts_with(kTyping)) {
    read.kind = StateStep::Kind::Type;
    step.remove_prefix(kTyping.size());
    const std::size_t into = step.rfind(kInto);
    static constexpr std::string_view kField = "the field ";
    if (into != std::string_view::npos) {
      read.text = std::string(step.substr(0, into));
      read.input = std::string(step.substr(into + kInto.size()));
    }
    if (read.input.starts_with(kField)) read.field = read.input.substr(kField.size());
    const bool named = read.field.empty() ? IsMemberName(read.input) : IsObjectPath(read.field);
    if (!read.field.empty()) read.input.clear();
    if (read.text.empty() || !named) {
      error = "\"typing\" reads \"typing TEXT into PROPERTY\" or \"typing TEXT into the field PATH\"";
    }
  } else if (step.ends_with(kSeconds) && !step.empty() && step.front() >= '0' && step.front() <= '9') {
    read.kind = StateStep::Kind::Wait;
    const std::string_view number = step.substr(0, step.size() - kSeconds.size());
    if (!ReadWholeNumber(number, read.seconds) || !(read.seconds > 0) || read.seconds > kLongestStateWait) {
      error = "a wait of \"" + std::string(step) + "\" is no number of seconds above 0 and up to " +
              std::to_string(static_cast<int>(kLongestStateWait));
    }
  } else if (const std::size_t on = step.find(kOnRow); on != std::string_view::npos) {
    read.command = std::string(step.substr(0, on));
    if (!IsMemberName(read.command) || !ReadRowNumber(step.substr(on + kOnRow.size()), 2, read.row)) {
      error = "a tap on a later row reads \"COMMAND on row N\" with N from 2 to " + std::to_string(kLastStateRow);
    }
    --read.row;
  } else if (IsMemberName(step)) {
    read.command = std::string(step);
  } else {
    error = "step \"" + std::string(step) +
            "\" is no command, \"COMMAND on row N\", wait (\"N s\"), \"typing TEXT into PROPERTY\", "
            "\"choosing row N of LIST\", \"tapping the station\", \"tapping a placed unit\" or "
            "\"dragging the slider PATH to N\"";
  }
  if (!error.empty()) return std::nullopt;
  return read;
}

}  // namespace given_state_detail

// Reads the state (the reason after "state:", trimmed).
inline GivenStateRead ReadGivenState(std::string_view state) {
  static constexpr std::string_view kRow = "on row ";
  static constexpr std::string_view kAfter = "after ";
  static constexpr std::string_view kEnd = ": ";
  GivenStateRead read;
  GivenState given;
  given.veteran = state.starts_with(kAsVeteran);
  given.newPlayer = state.starts_with(kAsNewPlayer);
  if (given.veteran || given.newPlayer) {
    const std::string_view run = given.veteran ? kAsVeteran : kAsNewPlayer;
    state.remove_prefix(run.size());
    if (state.starts_with(kEnd) && state.size() > kEnd.size()) {
      read.given = std::move(given);
      return read;
    }
    if (!state.starts_with(" ") || !(state.substr(1).starts_with(kRow) || state.substr(1).starts_with(kAfter))) {
      read.error = "\"" + std::string(run) + "\" is followed by \": WHY\", \" on row N\" or \" after STEP, ...\"";
      return read;
    }
    state.remove_prefix(1);
  }
  const bool onRow = state.starts_with(kRow);
  if (!onRow && !state.starts_with(kAfter)) return read;
  const std::size_t end = state.find(kEnd);
  if (end == std::string_view::npos || end + kEnd.size() >= state.size()) {
    read.error = "a given state reads \"[as a veteran | as a new player] [on row N] [after STEP, ...]: WHY\"";
    return read;
  }
  std::string_view clauses = state.substr(0, end);
  if (onRow) {
    clauses.remove_prefix(kRow.size());
    const std::size_t digits = clauses.find(' ');
    const std::string_view number = clauses.substr(0, digits);
    int row = 0;
    if (!given_state_detail::ReadRowNumber(number, 2, row)) {
      read.error = "\"on row " + std::string(number) + "\" names no row from 2 to " + std::to_string(kLastStateRow);
      return read;
    }
    given.row = row - 1;
    clauses.remove_prefix(digits == std::string_view::npos ? clauses.size() : digits + 1);
    if (clauses.empty()) {
      read.given = std::move(given);
      return read;
    }
    if (!clauses.starts_with(kAfter)) {
      read.error = "\"on row N\" is followed by \": WHY\" or \" after STEP, ...: WHY\"";
      return read;
    }
  }
  clauses.remove_prefix(kAfter.size());
  static constexpr std::string_view kOr = " or ";
  while (true) {
    const std::size_t split = clauses.find(kOr);
    std::string_view way = clauses.substr(0, split);
    std::vector<StateStep>& steps = given.ways.emplace_back();
    while (true) {
      const std::size_t comma = way.find(", ");
      std::optional<StateStep> step = given_state_detail::ReadStep(way.substr(0, comma), read.error);
      if (!step) return read;
      steps.push_back(std::move(*step));
      if (comma == std::string_view::npos) break;
      way.remove_prefix(comma + 2);
    }
    if (split == std::string_view::npos) break;
    clauses.remove_prefix(split + kOr.size());
  }
  read.given = std::move(given);
  return read;
}

}  // namespace binding_check
