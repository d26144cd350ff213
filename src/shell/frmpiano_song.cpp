// Demo song of the main window.
#include "shell/frmpiano.h"

namespace zembrak {

void FrmPiano::ImageMusic_Click() {}
void FrmPiano::Timer2_Timer() {}
void FrmPiano::stopSong() {}

} // namespace zembrak
