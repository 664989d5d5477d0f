// The tower picker's pictures for the catalogue.
#pragma once

namespace fg {

class Catalog;

void add_picker_catalog(Catalog& catalog);

}  // namespace fg
