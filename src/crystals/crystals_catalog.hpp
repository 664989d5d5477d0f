// The crystals' pictures, drawn in code.
#pragma once

namespace fg {

class Catalog;

void add_crystals_catalog(Catalog& catalog);

}  // namespace fg
