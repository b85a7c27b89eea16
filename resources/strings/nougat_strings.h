// The companion program's string table: the hexagram names and the line fortunes.
#pragma once

#include "hexagram/string_table.h"

const hexagram::StringTable& NougatStrings();
