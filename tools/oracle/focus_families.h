#pragma once
// The cell fillers of the focused modules' families, one file each
// (focus_NAME.cpp); focus_table.cpp names them.
#include "tools/oracle/focused_module.h"

namespace oracle {

void plain_cell(Draw& draw, xmwriter::Cell& cell, const FocusPlace& place);
void notes_cell(Draw& draw, xmwriter::Cell& cell, const FocusPlace& place);
void portamento_cell(Draw& draw, xmwriter::Cell& cell, const FocusPlace& place);
void finetune_cell(Draw& draw, xmwriter::Cell& cell, const FocusPlace& place);
void finetune_instrument(Draw& draw, xmwriter::Instrument& instrument);
void tremor_cell(Draw& draw, xmwriter::Cell& cell, const FocusPlace& place);
void flow_cell(Draw& draw, xmwriter::Cell& cell, const FocusPlace& place);
void flow_pattern(Draw& draw, xmwriter::Pattern& pattern, const FocusPlace& place);

}  // namespace oracle
