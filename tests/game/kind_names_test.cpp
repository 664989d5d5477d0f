// Every kind name the game uses resolves through the registry of kinds: the folders' tables
// agree, the tables that name kinds name registered ones, what is made by name is made as
// itself, and the sources ask queries only about registered kinds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "battle/bullet.hpp"
#include "battle/round_layout.hpp"
#include "clouds/cloud_kinds.hpp"
#include "clouds/field_hits.hpp"
#include "clouds/sheep_hit.hpp"
#include "frame/game_state.hpp"
#include "frame/panels.hpp"
#include "frame/tutorials.hpp"
#include "frame/yesno_table.hpp"
#include "game/game.hpp"
#include "game/rooms.hpp"
#include "platform/kinds.hpp"
#include "platform/world.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

// Checks kind names, which the game passes around as plain strings, against a KindRegistry filled
// by register_kinds. One collector walks the game's tables and another scans the source text; both
// return each name with the place it came from, so a failed lookup can be traced. The tests then
// ask the registry whether a name is known or, more strictly, whether it can be made by name. The
// registry tests each build their own, and one test starts a world to create the objects for real.
KindRegistry game_kinds() {
  KindRegistry kinds;
  register_kinds(kinds);
  return kinds;
}

TEST(KindNames, TheFoldersTablesAgree) {
  const KindRegistry kinds = game_kinds();
  // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
  // problems themselves.
  EXPECT_EQ(kinds.problems(), std::vector<std::string>{});
  // Later work is visible as such, and a name is either built or left for later.
  for (const std::string& name : kinds.later_names()) {
    EXPECT_TRUE(kinds.known(name));
    EXPECT_FALSE(kinds.makes(name)) << name;
  }
}

// Each table of the game that names kinds, with the names it uses.
struct NamedIn {
  // The label is owned because most are assembled on the fly; the name is a view, so the text
  // behind it must outlive the list.
  std::string table;
  std::string_view name;
};

std::vector<NamedIn> names_in_tables() {
  std::vector<NamedIn> out;
  auto add = [&](std::string table, std::string_view name) {
    // Dropping empty names here lets a row leave a field blank without the registry being asked
    // about "".
    if (!name.empty()) out.push_back({std::move(table), name});
  };
  for (const CloudKind& k : kCloudKinds) {
    add("cloud kind " + std::to_string(k.kind) + " leaves", k.leaves);
    for (std::string_view n : k.clears) add("cloud kind " + std::to_string(k.kind) + " clears", n);
  }
  for (const Companion& c : kCompanions) add("companions", c.object);
  for (const TalentEffect& t : talent_effects()) {
    for (std::string_view n : t.makes) add("talents", n);
  }
  for (const FieldHit& h : field_hits()) add("field hits", h.kind);
  for (const ShotTouch& t : kShotTouches) add("shot touches", t.kind);
  for (const LayoutMove& m : kRoundLayout) add("round layout", m.kind);
  for (const YesnoEntry& e : yesno_table()) {
    const std::string table = "yes-no code " + std::to_string(e.code);
    for (int m = 0; m < e.members; ++m) add(table, yesno_asker(e, m));
    add(table, e.also.kind);
  }
  for (const PanelRow* p : panel_rows()) {
    const std::string table = "panel " + std::string(p->name);
    for (std::string_view n : p->openers) add(table, n);
    add(table, p->backdrop.kind);
    for (const PanelPart& part : p->parts) add(table, part.kind);
    for (std::string_view n : p->also_hidden) add(table, n);
    for (std::string_view n : p->waits_for) add(table, n);
  }
  for (const TutorialRow& r : tutorial_rows()) add("tutorials", r.kind);
  return out;
}

TEST(KindNames, EveryKindTheGamesTablesNameIsRegistered) {
  const KindRegistry kinds = game_kinds();
  const std::vector<NamedIn> names = names_in_tables();
  // The loop below would pass on an empty list, so this floor catches a table walk that stops
  // yielding names.
  EXPECT_GT(names.size(), 150u);
  for (const NamedIn& n : names) EXPECT_TRUE(kinds.known(n.name)) << n.table << ": \"" << n.name << '"';
}

// Stricter than the previous test: a name that is registered but left for later is known there,
// yet fails here because makes() is false for it.
TEST(KindNames, WhatTheCloudsLeaveAndBringAndTheTalentsMakeIsMadeByName) {
  const KindRegistry kinds = game_kinds();
  for (const CloudKind& k : kCloudKinds) {
    if (!k.leaves.empty()) {
      EXPECT_TRUE(kinds.makes(k.leaves)) << k.leaves;
    }
  }
  for (const Companion& c : kCompanions) EXPECT_TRUE(kinds.makes(c.object)) << c.object;
  for (const TalentEffect& t : talent_effects()) {
    for (std::string_view n : t.makes) {
      if (!n.empty()) {
        EXPECT_TRUE(kinds.makes(n)) << n;
      }
    }
  }
  // These are checked by literal name, whatever the tables above hold.
  for (const char* kind : {"smokescreeneffect", "bagobj", "stoneloot1", "soullootobj", "lootlist1oreobj",
                           "splashaoe2", "legendspell22"}) {
    EXPECT_TRUE(kinds.makes(kind)) << kind;
  }
}

TEST(KindNames, EveryKindMadeByNameIsMadeAsItselfInItsFamily) {
  testing::TestWorld t;
  GameState state;
  const std::string first = register_game(t.world(), state);
  t->start("stage1");
  int made = 0;
  for (const std::string& name : t->kinds().names()) {
    // names() also lists kinds that cannot be made by name; they are passed over and not counted.
    if (!t->kinds().makes(name)) continue;
    SCOPED_TRACE(name);
    Object* o = t->make_by_name(name, 400, 240);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->kind(), name);
    EXPECT_EQ(o->family(), t->kinds().family_of(name));
    // Each object goes before the next is made at the same point, and no frame runs in between.
    o->destroy();
    ++made;
  }
  EXPECT_GT(made, 30);
  // One frame runs after the loop, so whatever creating and destroying the objects left behind
  // goes through a step.
  t.steps(1);
}

// The sources' kind names: string literals passed to the world's queries and makers, to an
// object's own tests, and in the tables' kind fields. What a source computes (a member's
// number, a row's field) is checked where it runs, by the tests' registry check.
std::vector<std::pair<std::string, std::string>> literal_kind_names(const std::filesystem::path& src) {
  // Matching is by text, not by type: a one-word literal passed to any function of these names
  // must be a registered kind. The opening parenthesis is part of each pattern, so the arguments
  // start right after it.
  static constexpr std::string_view kCalls[] = {
      "exists(", "count(", "first(", "each(", "all(", "nearest(", "destroy_all(", "hide_all(",
      "make_by_name(", "place_meeting(", "distance_to_object(", "would_overlap(", "overlapping_at(",
      "gap_to_nearest(", "is(", "on_overlap(", "make_hit_object("};
  // Each pattern ends with the opening quote, so the value starts right after it. Spacing must
  // match exactly for an initializer to be seen.
  static constexpr std::string_view kFields[] = {".kind = \"", ".asker = \"", ".opener = \"",
                                                 ".leaves = \"", ".selector = \"", ".cast_button = \"",
                                                 ".marker = \""};
  // The cast matters: isalnum is undefined for a negative char.
  auto ident = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  auto literals = [&](std::string_view text, std::vector<std::string>& out) {
    for (std::size_t q = text.find('"'); q != std::string_view::npos; q = text.find('"', q + 1)) {
      const std::size_t end = text.find('"', q + 1);
      if (end == std::string_view::npos) return;
      const std::string_view lit = text.substr(q + 1, end - q - 1);
      // Keeps one-word literals, so messages with spaces or punctuation are ignored. For "gridobj"
      // the quotes are at 0 and 8, giving the 7 characters between. A prefix joined to a number is
      // collected as it stands.
      if (!lit.empty() && std::all_of(lit.begin(), lit.end(), ident)) out.emplace_back(lit);
      q = end;
    }
  };
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    const auto ext = entry.path().extension();
    if (ext != ".cpp" && ext != ".hpp") continue;
    // Compares the parent and grandparent folder names, so files directly in platform or one
    // folder below are skipped, but deeper ones are not.
    if (entry.path().parent_path().filename() == "platform" ||
        entry.path().parent_path().parent_path().filename() == "platform") continue;
    std::ifstream in(entry.path());
    std::stringstream buffer;
    buffer << in.rdbuf();
    // The file is held as one string so that a call spanning several lines is still matched.
    const std::string text = buffer.str();
    const std::string where = entry.path().lexically_relative(src).string();
    std::vector<std::string> found;
    for (std::string_view call : kCalls) {
      // Resuming one character on also finds calls nested in the arguments. Their literals may be
      // collected twice, which merely repeats a lookup.
      for (std::size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
        if (at > 0 && ident(text[at - 1])) continue;  // part of a longer name
        // The arguments, up to the call's own closing parenthesis.
        std::size_t close = at + call.size();
        // Stops one past the matching parenthesis, or at the end of the text. For first("a") at 0,
        // the arguments start at 6 and close ends at 10; the slice includes the parenthesis, which
        // the quote search ignores.
        for (int depth = 1; close < text.size() && depth > 0; ++close) {
          depth += text[close] == '(' ? 1 : text[close] == ')' ? -1 : 0;
        }
        literals(std::string_view(text).substr(at + call.size(), close - at - call.size()), found);
      }
    }
    for (std::string_view field : kFields) {
      for (std::size_t at = text.find(field); at != std::string::npos; at = text.find(field, at + 1)) {
        const std::size_t start = at + field.size();
        const std::size_t end = text.find('"', start);
        // Unlike call literals, a field's value is kept whatever characters it holds, even when
        // empty.
        if (end != std::string::npos) found.emplace_back(text.substr(start, end - start));
      }
    }
    for (std::string& name : found) out.emplace_back(where, std::move(name));
  }
  return out;
}

TEST(KindNames, TheSourcesAskOnlyAboutRegisteredKinds) {
  const KindRegistry kinds = game_kinds();
  const auto names = literal_kind_names(std::filesystem::path(FLOCKGATE_SOURCE_DIR) / "src");
  // Counts occurrences, not distinct names, and fails if the scan stops matching the sources.
  EXPECT_GT(names.size(), 150u);
  for (const auto& [where, name] : names) EXPECT_TRUE(kinds.known(name)) << where << ": \"" << name << '"';
}

}  // namespace
}  // namespace fg
