// kubrane --export OUT [--size WxH] DOC.sdx: reads the document, recalculates it, writes OUT
// and says on standard error what the user should know. No window, no display.
#pragma once

struct CommandLine;

// The exit status: 0 written, nothing skipped; 2 written, but the document was damaged or
// solids were skipped (one line per cause); 1 nothing written (one line saying why).
int runExportCommand(const CommandLine& line);
