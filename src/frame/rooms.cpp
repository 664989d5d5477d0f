// Every room of the game in one place, so their contents read at a glance.
#include "frame/rooms.hpp"

#include "frame/starttitleobj.hpp"
#include "platform/world.hpp"

namespace fg {

void add_rooms(World& world) {
  RoomDef mainpage;
  mainpage.name = kFirstRoom;
  mainpage.clear = rgb(40, 70, 50);
  mainpage.place<starttitleobj>(400, 240);
  world.add_room(std::move(mainpage));
}

}  // namespace fg
