// What the Fusion Facility's panel row makes when the farm opens it: the backdrop, then the Fuse
// button, the level button, the two material icons and the fifteen slots in kind order.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "crystals/crystal_kinds.hpp"
#include "crystals/crystal_slot.hpp"
#include "crystals/fusion.hpp"
#include "frame/panels.hpp"

namespace fg::crystals {

inline constexpr PanelPart kFusionBackdrop{"crystalbackobj", 0, 0, make_part<crystalbackobj>};

namespace detail {
template <std::size_t... I>
constexpr std::array<PanelPart, 4 + sizeof...(I)> fusion_parts(std::index_sequence<I...>) {
  return {{{"fusebtnobj", 100, 402, make_part<fusebtnobj>},
           {"crystalupgradebtnobj", 586, 45, make_part<crystalupgradebtnobj>},
           {"crystaldebrisobj", 46, 278, make_part<crystaldebrisobj>},
           {"crystaliconobj", 46, 315, make_part<crystaliconobj>},
           {kSlotKinds[I], slot_x(I + 1), slot_y(I + 1), make_member<crystalobj, static_cast<int>(I) + 1>}...}};
}
}  // namespace detail

inline constexpr auto kFusionParts = detail::fusion_parts(std::make_index_sequence<kCrystalKinds>{});

// A closing also takes a marker that has not removed itself yet.
inline void fusion_closes(World& world) { world.destroy_all("equipedobj"); }

}  // namespace fg::crystals
