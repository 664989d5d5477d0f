// The essences' pictures and the art drawn on them: the slots' lock, selection and emblems, and
// the kind tiles the Essence Vault screen's backdrop shows under the invisible kind areas.
#pragma once

namespace fg {

class Canvas;
class Catalog;
class World;
class essitemobj;

void add_essences_catalog(Catalog& catalog);

// A slot's picture in its tint and opacity, with the mark of its frame.
void draw_essence_slot_art(World& world, Canvas& canvas, const essitemobj& slot);
// A tile for each of the fifteen kinds, at the kind areas' places.
void draw_essence_kind_tiles(World& world, Canvas& canvas);

}  // namespace fg
