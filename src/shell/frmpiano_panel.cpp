// Recordings panel of the main window: fold-out, file list, name field, delete.
#include "shell/frmpiano.h"

namespace zembrak {

void FrmPiano::ImageShowPlayer_Click() {}
void FrmPiano::File1_Click() {}
void FrmPiano::Text1_DblClick() {}
void FrmPiano::LabelDel_Click() {}

} // namespace zembrak
