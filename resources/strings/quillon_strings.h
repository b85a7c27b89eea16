// The main program's string table.
#pragma once

#include "hexagram/string_table.h"

const hexagram::StringTable& QuillonStrings();
