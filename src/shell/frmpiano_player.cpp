// Player of the main window.
#include "shell/frmpiano.h"

namespace zembrak {

void FrmPiano::ImagePlay_Click() {}
void FrmPiano::CheckLoop_MouseDown() {}
void FrmPiano::CheckLoop_Click() {}
void FrmPiano::stopPlayback() {}

} // namespace zembrak
