// The wiki's pages: the welcome page, five help topics and a page for each enemy kind of the
// first nine worlds, chosen by the world tab (`leftbtn`) and the topic (`topbtn`).
#pragma once

#include <string>
#include <string_view>

namespace fg {

inline constexpr int kWikiTabs = 10;    // the Tips tab and the nine world tabs
inline constexpr int kWikiTopics = 5;
inline constexpr int kWikiLineLimit = 77;  // the drawer does not wrap

// The title of a world tab: "Tips" for tab 1, the world's wiki name for tabs 2 .. 10. Any
// number is safe: out of range it counts as the Tips tab.
std::string_view wiki_title(double leftbtn);

// The enemy kind on topic t of world tab n (2 .. 10): 5 x (n - 2) + t.
constexpr int wiki_enemy_kind(int tab, int topic) { return 5 * (tab - 2) + topic; }

// The page body of a tab and topic: the welcome page for topic 0 (or any number outside
// 1 .. 5), else the help topic or the enemy page. "#" breaks a line inside a paragraph and
// "\r\n" ends a paragraph.
std::string wiki_body(double leftbtn, double topbtn);

// The same text as the drawer writes it: every paragraph end becomes a line break.
std::string wiki_drawn_text(std::string_view body);

}  // namespace fg
