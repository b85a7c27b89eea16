#include "commands.h"

int RunArchiveCommand(const Arguments&) { return UsageError("archive: not built into this version"); }
