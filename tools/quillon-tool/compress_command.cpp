#include "commands.h"

int RunCompressCommand(const Arguments&) { return UsageError("compress: not built into this version"); }
int RunExpandCommand(const Arguments&) { return UsageError("expand: not built into this version"); }
