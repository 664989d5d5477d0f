// The farm hub's and the vortex room's pictures and fonts for the catalogue.
#pragma once

namespace fg {

class Catalog;

void add_farm_catalog(Catalog& catalog);

}  // namespace fg
