// Every room of the game in one place, so their contents read at a glance. Each room's objects
// are placed in the order they are created when the room starts.
#include "frame/rooms.hpp"

#include "frame/starttitleobj.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

RoomDef room(std::string_view name, double height = View::kHeight) {
  RoomDef r;
  r.name = std::string(name);
  r.height = height;
  return r;
}

// The first room: the main page with its day calendar.
RoomDef mainpage_room() {
  RoomDef r = room("mainpage");
  r.clear = rgb(40, 70, 50);
  r.place<starttitleobj>(400, 240);
  return r;
}

// The battle room.
RoomDef stage1_room() { return room("stage1"); }

// The spin wheel.
RoomDef room3_room() { return room("room3"); }

// The wiki of tips about the enemies.
RoomDef wikiroom_room() { return room("wikiroom"); }

// The farm hub.
RoomDef farmroom_room() { return room("farmroom"); }

// The tower grid, taller than the view and scrolled.
RoomDef gridroom_room() { return room("gridroom"); }

// The vortex dungeon selector.
RoomDef vortexroom_room() { return room("vortexroom"); }

// After a defeat.
RoomDef failpageroom_room() { return room("failpageroom"); }

// After day 100.
RoomDef winroom_room() { return room("winroom"); }

}  // namespace

void add_rooms(World& world) {
  for (RoomDef (*make)() : {mainpage_room, stage1_room, room3_room, wikiroom_room, farmroom_room,
                            gridroom_room, vortexroom_room, failpageroom_room, winroom_room}) {
    world.add_room(make());
  }
}

}  // namespace fg
