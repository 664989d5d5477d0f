// The cannon upgrade panel's pictures, drawn in code.
#pragma once

namespace fg {

class Catalog;

void add_cannon_upgrade_catalog(Catalog& catalog);

}  // namespace fg
